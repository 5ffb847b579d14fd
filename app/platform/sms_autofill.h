#pragma once

#include <QString>
#include <functional>

// Hands an incoming one-time code to the code input. Phones only; desktops have none.
class SmsAutofill
{
public:
    virtual ~SmsAutofill() = default;
    virtual void listen(std::function<void(const QString &code)> onCode) = 0;
    virtual void stop() = 0;
};

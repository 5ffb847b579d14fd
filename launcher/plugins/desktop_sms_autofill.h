#pragma once

#include "platform/sms_autofill.h"

// Desktops receive no SMS; the code is typed.
class DesktopSmsAutofill : public SmsAutofill
{
public:
    void listen(std::function<void(const QString &)>) override {}
    void stop() override {}
};

#pragma once

class SystemChrome
{
public:
    virtual ~SystemChrome() = default;
    virtual void lockPortrait() = 0;
    virtual void setSystemBarsVisible(bool visible) = 0;
    virtual void quit() = 0;
};

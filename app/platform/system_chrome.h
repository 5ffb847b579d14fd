#pragma once

#include <QColor>

class SystemChrome
{
public:
    virtual ~SystemChrome() = default;
    virtual void lockPortrait() = 0;
    virtual void setSystemBarsVisible(bool visible) = 0;
    // The phone's status bar takes the shop's colour; a desktop window has none.
    virtual void setStatusBarColor(const QColor &color) = 0;
    virtual void quit() = 0;
};

#pragma once

#include "platform/system_chrome.h"

#include <QCoreApplication>

// The window itself is portrait and phone-sized; there are no system bars to hide.
class DesktopSystemChrome : public SystemChrome
{
public:
    void lockPortrait() override {}
    void setSystemBarsVisible(bool) override {}
    void setStatusBarColor(const QColor &) override {}
    void quit() override { QCoreApplication::quit(); }
};

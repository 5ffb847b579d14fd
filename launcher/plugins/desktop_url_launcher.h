/*
 * Declares the desktop launcher that checks and opens links outside the app.
 */
#pragma once

#include "platform/url_launcher.h"

class DesktopUrlLauncher : public UrlLauncher
{
public:
    bool canOpen(const QUrl &url) const override;
    bool open(const QUrl &url, Mode mode) override;
};

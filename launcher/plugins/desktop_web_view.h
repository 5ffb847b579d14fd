#pragma once

#include "platform/web_view.h"

// A web view needs the QtWebView module with a working backend; without one the chat page
// opens in the browser.
class DesktopWebView : public WebViewSupport
{
public:
    DesktopWebView();
    bool available() const override { return m_available; }

private:
    bool m_available = false;
};

/*
 * Interface telling whether an embedded web view can be used here.
 */
#pragma once

class WebViewSupport
{
public:
    virtual ~WebViewSupport() = default;
    [[nodiscard]] virtual bool available() const = 0;
};

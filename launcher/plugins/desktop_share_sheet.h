#pragma once

#include "platform/share_sheet.h"

// The shell shows a small sheet: copy, open in the browser, send by e-mail.
class DesktopShareSheet : public ShareSheet
{
public:
    void share(const QString &text) override;
};

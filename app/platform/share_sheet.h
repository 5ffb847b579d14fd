/*
 * Interface that hands a piece of text to the platform's share sheet.
 */
#pragma once

#include <QString>

class ShareSheet
{
public:
    virtual ~ShareSheet() = default;
    virtual void share(const QString &text) = 0;
};

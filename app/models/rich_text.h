#pragma once

#include <QString>

// Server HTML for a rich-text view. Pictures, backgrounds and style sheets may come only from
// http(s): anything else (file:, qrc:, relative addresses that would resolve into the app's
// own resources) is dropped before the text engine sees it.
[[nodiscard]] QString sanitizeRichText(const QString &html);

// The sanitized HTML under a style sheet of per-tag styles, set right to left when asked
// (tables too, see mirrorTableRows).
[[nodiscard]] QString styledRichText(const QString &html, const QString &css, bool rightToLeft = false);

// Each table row's cells in reverse order: Qt's rich text lays tables out left to right even
// under dir="rtl". A row whose cells cannot all be told apart (unclosed, nested) stays as is.
// Tables without an alignment of their own are set at the right.
[[nodiscard]] QString mirrorTableRows(const QString &html);

// Tables across the full width, and with `thirdCells` each header and data cell a third of
// it: Qt's rich text takes widths only as attributes, not from a style sheet.
[[nodiscard]] QString stretchTables(const QString &html, bool thirdCells);

/*
 * Filters server HTML by rebuilding it around each img tag. Text between tags is copied as is, and
 * a tag is kept only when its src is an http or https address with a host. Every background
 * attribute or CSS background declaration is then removed from the result.
 */
#include "screens/home/safe_html.h"

#include <QRegularExpression>

namespace {

bool isWebAddress(const QString &address)
{
    static const QRegularExpression web(QStringLiteral("^\\s*https?://[^/\\s]"), QRegularExpression::CaseInsensitiveOption);
    return web.match(address).hasMatch();
}

} // namespace

QString safeHtml(const QString &html)
{
    static const QRegularExpression img(QStringLiteral("<img\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression src(QStringLiteral("\\bsrc\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))"),
                                        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression background(
        QStringLiteral("\\bbackground(?:-image)?\\s*(?:=\\s*(?:\"[^\"]*\"|'[^']*'|[^\\s>]+)|:[^;\"'>]*;?)"),
        QRegularExpression::CaseInsensitiveOption);

    QString out;
    out.reserve(html.size());
    qsizetype from = 0;
    auto it = img.globalMatch(html);
    while (it.hasNext()) {
        const auto m = it.next();
        out += QStringView(html).mid(from, m.capturedStart() - from);
        const auto s = src.match(m.captured());
        // Only one of the three quoting alternatives captures, so joining them yields the address.
        const QString address = s.captured(1) + s.captured(2) + s.captured(3);
        // An img without src, or with a non-web src such as file: or qrc:, is dropped whole.
        if (s.hasMatch() && isWebAddress(address)) {
            out += m.captured();
        }
        from = m.capturedEnd();
    }
    out += QStringView(html).mid(from);
    // Removal covers the whole output, so backgrounds inside kept tags and inline styles go too.
    return out.remove(background);
}

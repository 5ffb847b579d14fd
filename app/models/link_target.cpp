/*
 * Turns a link's type and value, or a deep link's address, into a LinkAction, and carries that
 * action out. target picks a maker from a fixed table by type, and deepLink reads the kind from
 * the host and the id from the first path segment. follow is the only function here that calls the
 * navigator or the platform.
 */
#include "models/link_target.h"

#include "core/config.h"
#include "core/variant_text.h"
#include "platform/platform_services.h"

#include <QHash>
#include <functional>

namespace {

// The id is read as text and kept only if the trimmed text parses as an int: " 12 " gives 12,
// while "12a" or an empty value gives nothing, so page and post push no screen.
std::optional<int> wholeId(const QVariant &id)
{
    bool ok = false;
    const int n = variantText(id).trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

LinkAction push(Screen screen, const QVariant &id)
{
    return {LinkAction::Push, screen, {{QStringLiteral("id"), id}}, {}};
}

} // namespace

namespace links {

LinkAction product(const QVariant &id)
{
    // The product page sends the id as the caller holds it.
    return variantText(id).isEmpty() ? LinkAction{} : push(Screen::Product, id);
}

LinkAction category(const QVariant &id)
{
    const QString text = variantText(id);
    return text.isEmpty() ? LinkAction{} : push(Screen::SubCategory, text);
}

LinkAction page(const QVariant &id)
{
    const auto n = wholeId(id);
    return n ? push(Screen::Page, *n) : LinkAction{};
}

LinkAction post(const QVariant &id)
{
    const auto n = wholeId(id);
    return n ? push(Screen::Post, *n) : LinkAction{};
}

LinkAction target(const QString &type, const QVariant &value)
{
    using Make = std::function<LinkAction(const QVariant &)>;
    // The table is built on the first call. An unknown type gives an empty action, and an outside
    // address opens only when the platform says it can open it.
    static const QHash<QString, Make> table = {
        {QStringLiteral("product"), product},
        {QStringLiteral("page"), page},
        {QStringLiteral("product_cat"), category},
        {QStringLiteral("link"),
         [](const QVariant &v) {
             const QUrl url(variantText(v));
             return PlatformServices::canOpen(url) ? LinkAction{LinkAction::OpenOutside, {}, {}, url} : LinkAction{};
         }},
    };
    const auto it = table.constFind(type);
    return it == table.constEnd() ? LinkAction{} : (*it)(value);
}

LinkAction deepLink(const QUrl &url)
{
    if (url.scheme() != Config::urlScheme()) {
        return {};
    }
    const QString kind = url.host();
    const QString id = url.path().section(QLatin1Char('/'), 1, 1);
    if (kind == QLatin1String("search")) {
        return {LinkAction::Push, Screen::Search, {}, {}};
    }
    if (kind == QLatin1String("post")) {
        return post(id);
    }
    if (kind == QLatin1String("product")) {
        return product(id);
    }
    // A deep link never reaches the table's outside-address maker; other kinds, such as page or
    // product_cat, go through target.
    return kind == QLatin1String("link") ? LinkAction{} : target(kind, id);
}

void follow(const LinkAction &action, bool platform)
{
    switch (action.kind) {
    case LinkAction::None:
        break;
    case LinkAction::Push:
        if (platform) {
            Navigator::instance()->pushPlatform(action.screen, action.args);
        } else {
            Navigator::instance()->push(action.screen, action.args);
        }
        break;
    case LinkAction::OpenOutside:
        PlatformServices::openUrl(action.url);
        break;
    }
}

} // namespace links

#pragma once

#include "core/navigator.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// Where a tap leads: a screen to push, an address to open outside the app, or nowhere.
struct LinkAction
{
    enum Kind { None, Push, OpenOutside };
    Kind kind = None;
    Screen screen = Screen::Home; // read only for Push
    QVariantMap args;
    QUrl url;

    friend bool operator==(const LinkAction &, const LinkAction &) = default;
};

// Every tap target of the server's data and every deep link ("orvanta://product/15") turns
// into an action here, and nowhere else. Screens take their ids under "id":
//   Product {id: as given}, Page {id: int}, SubCategory {id: text}, Post {id: int}.
namespace links {

// A link target of a slide, banner or menu entry: `type` and `value`.
[[nodiscard]] LinkAction target(const QString &type, const QVariant &value);
// In the brand's scheme (orvanta for the demo): orvanta://product/15, orvanta://product_cat/7,
// orvanta://page/12, orvanta://post/42, orvanta://search.
[[nodiscard]] LinkAction deepLink(const QUrl &url);

[[nodiscard]] LinkAction product(const QVariant &id);
[[nodiscard]] LinkAction category(const QVariant &id);
[[nodiscard]] LinkAction page(const QVariant &id);
[[nodiscard]] LinkAction post(const QVariant &id);

// Carries the action out; `platform` pushes with the platform's page transition.
void follow(const LinkAction &action, bool platform = false);

} // namespace links

// The same for views.
class Links : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE static void follow(const QString &type, const QVariant &value) { links::follow(links::target(type, value)); }
    Q_INVOKABLE static void openDeepLink(const QUrl &url) { links::follow(links::deepLink(url)); }
    Q_INVOKABLE static void openProduct(const QVariant &id, bool platform = false)
    {
        links::follow(links::product(id), platform);
    }
    Q_INVOKABLE static void openCategory(const QVariant &id, bool platform = false)
    {
        links::follow(links::category(id), platform);
    }
    Q_INVOKABLE static void openPost(const QVariant &id) { links::follow(links::post(id)); }
};

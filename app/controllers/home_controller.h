#pragma once

#include "core/json.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqml.h>

class QQmlEngine;
class QJSEngine;

// Everything the shop delivers at start-up, plus the selected tab and the cart badge.
class HomeController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int tabIndex READ tabIndex WRITE setTabIndex NOTIFY tabIndexChanged)
    Q_PROPERTY(int total_cart READ totalCart WRITE setTotalCart NOTIFY totalCartChanged)
    Q_PROPERTY(bool is_svg READ isSvg WRITE setIsSvg NOTIFY isSvgChanged)
    Q_PROPERTY(bool show_add_to_cart READ showAddToCart NOTIFY showAddToCartChanged)
    Q_PROPERTY(QVariantMap words READ wordsVariant NOTIFY startupDataChanged)
    Q_PROPERTY(QVariantMap colors READ colorsVariant NOTIFY startupDataChanged)
    Q_PROPERTY(QVariantMap media READ mediaVariant NOTIFY startupDataChanged)
    Q_PROPERTY(QVariantMap app READ appVariant NOTIFY startupDataChanged)
    Q_PROPERTY(QVariantMap settings READ settingsVariant NOTIFY startupDataChanged)
    Q_PROPERTY(QString heightSlider READ heightSlider NOTIFY startupDataChanged)

public:
    explicit HomeController(QObject *parent = nullptr);

    [[nodiscard]] int tabIndex() const { return m_tabIndex; }
    void setTabIndex(int index);
    // The cart badge follows `CartController.itemCount`, the one cart counter: writing it
    // writes that count.
    [[nodiscard]] int totalCart() const { return m_totalCart; }
    void setTotalCart(int count);
    // Called by CartController only, whenever its count is written.
    void followItemCount(int count);
    [[nodiscard]] bool isSvg() const { return m_isSvg; }
    void setIsSvg(bool v);

    // The text of a word key; the empty text when the server did not send it.
    Q_INVOKABLE [[nodiscard]] QString word(const QString &key) const;
    // The address of a `media` entry; the empty text when the server did not send it.
    Q_INVOKABLE [[nodiscard]] QString mediaEntry(const QString &key) const;
    [[nodiscard]] bool showAddToCart() const;

    // Start-up fields, as received.
    Json words = Json::object();
    Json colors = Json::object();
    Json media = Json::object();
    Json app = Json::object();
    Json settings = Json::object();
    Json slides = Json::array();
    Json list_social = Json::array();
    Json scrolls_menu = Json::array();
    Json cats = Json::array();
    Json sort = Json::array();
    Json menu_list = Json::array();
    Json restData = Json::object();
    std::optional<QString> heightSliderValue; // unset until start-up
    std::optional<Json> pages;                // unset until start-up
    Json last_posts = Json::array();

    [[nodiscard]] QString heightSlider() const { return heightSliderValue.value_or(QString()); }

    // Views redraw from the maps above after the splash has filled them.
    void notifyStartupData()
    {
        Q_EMIT startupDataChanged();
        Q_EMIT showAddToCartChanged();
    }

Q_SIGNALS:
    void tabIndexChanged();
    void totalCartChanged();
    void isSvgChanged();
    void startupDataChanged();
    void showAddToCartChanged();

private:
    [[nodiscard]] QVariantMap wordsVariant() const { return json::toVariant(words).toMap(); }
    [[nodiscard]] QVariantMap colorsVariant() const { return json::toVariant(colors).toMap(); }
    [[nodiscard]] QVariantMap mediaVariant() const { return json::toVariant(media).toMap(); }
    [[nodiscard]] QVariantMap appVariant() const { return json::toVariant(app).toMap(); }
    [[nodiscard]] QVariantMap settingsVariant() const { return json::toVariant(settings).toMap(); }

    int m_tabIndex = 0;
    int m_totalCart = 0;
    bool m_isSvg = false;
};

// The same instance for views. A default-constructible class registered as a singleton
// would get a second instance of its own in QML, so the registration goes through here.
struct HomeControllerForeign
{
    Q_GADGET
    QML_FOREIGN(HomeController)
    QML_SINGLETON
    QML_NAMED_ELEMENT(HomeController)

public:
    static HomeController *create(QQmlEngine *, QJSEngine *);
};

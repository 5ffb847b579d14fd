#pragma once

#include "core/json.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqml.h>
#include <optional>

class AuthController;

// Everything the shop delivers at start-up, plus the selected tab. The words, colours and
// settings are kept in ShopData, where the core helpers read them. The cart badge is
// CartController's own count.
class HomeController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Tab tab READ tab WRITE setTab NOTIFY tabChanged)
    Q_PROPERTY(bool isSvg READ isSvg WRITE setIsSvg NOTIFY isSvgChanged)
    Q_PROPERTY(bool showAddToCart READ showAddToCart NOTIFY showAddToCartChanged)
    Q_PROPERTY(QVariantMap words READ wordsVariant NOTIFY wordsChanged)
    Q_PROPERTY(QVariantMap colors READ colorsVariant NOTIFY colorsChanged)
    Q_PROPERTY(QVariantMap media READ mediaVariant NOTIFY mediaChanged)
    Q_PROPERTY(QVariantMap app READ appVariant NOTIFY appChanged)
    Q_PROPERTY(QVariantMap settings READ settingsVariant NOTIFY settingsChanged)
    Q_PROPERTY(QString heightSlider READ heightSlider NOTIFY heightSliderChanged)

public:
    // The bottom bar's tabs, in the bar's order.
    enum class Tab { Home, Categories, Cart, Account };
    Q_ENUM(Tab)

    explicit HomeController(AuthController &auth, QObject *parent = nullptr);
    ~HomeController() override;

    [[nodiscard]] Tab tab() const { return m_tab; }
    void setTab(Tab tab);
    [[nodiscard]] bool isSvg() const { return m_isSvg; }
    void setIsSvg(bool v);

    // The text of a word key; the empty text when the server did not send it.
    Q_INVOKABLE [[nodiscard]] QString word(const QString &key) const;
    // The address of a `media` entry; the empty text when the server did not send it.
    Q_INVOKABLE [[nodiscard]] QString mediaEntry(const QString &key) const;
    [[nodiscard]] bool showAddToCart() const;

    // Start-up fields, as received. Maps and lists that are not one read as empty.
    [[nodiscard]] const Json &words() const;
    void setWords(Json map);
    [[nodiscard]] const Json &colors() const;
    void setColors(Json map);
    [[nodiscard]] const Json &settings() const;
    void setSettings(Json map);
    [[nodiscard]] const Json &media() const { return m_media; }
    void setMedia(Json map);
    [[nodiscard]] const Json &app() const { return m_app; }
    void setApp(Json map);
    [[nodiscard]] const Json &slides() const { return m_slides; }
    void setSlides(Json list);
    [[nodiscard]] const Json &listSocial() const { return m_listSocial; }
    void setListSocial(Json list);
    [[nodiscard]] const Json &scrollsMenu() const { return m_scrollsMenu; }
    void setScrollsMenu(Json list);
    [[nodiscard]] const Json &cats() const { return m_cats; }
    void setCats(Json list);
    [[nodiscard]] const Json &sort() const { return m_sort; }
    void setSort(Json list);
    [[nodiscard]] const Json &menuList() const { return m_menuList; }
    void setMenuList(Json list);
    [[nodiscard]] const Json &lastPosts() const { return m_lastPosts; }
    void setLastPosts(Json list);
    // The start-up keys no other field took: the front page's own sections.
    [[nodiscard]] const Json &restData() const { return m_restData; }
    void setRestData(Json map);
    // Empty until start-up.
    [[nodiscard]] QString heightSlider() const { return m_heightSlider.value_or(QString()); }
    void setHeightSlider(const QString &text);
    // Unset until start-up.
    [[nodiscard]] const std::optional<Json> &pages() const { return m_pages; }
    void setPages(Json map);

Q_SIGNALS:
    void tabChanged();
    void isSvgChanged();
    void showAddToCartChanged();
    void wordsChanged();
    void colorsChanged();
    void settingsChanged();
    void mediaChanged();
    void appChanged();
    void slidesChanged();
    void listSocialChanged();
    void scrollsMenuChanged();
    void catsChanged();
    void sortChanged();
    void menuListChanged();
    void lastPostsChanged();
    void restDataChanged();
    void heightSliderChanged();
    void pagesChanged();

private:
    [[nodiscard]] QVariantMap wordsVariant() const { return json::toVariant(words()).toMap(); }
    [[nodiscard]] QVariantMap colorsVariant() const { return json::toVariant(colors()).toMap(); }
    [[nodiscard]] QVariantMap mediaVariant() const { return json::toVariant(m_media).toMap(); }
    [[nodiscard]] QVariantMap appVariant() const { return json::toVariant(m_app).toMap(); }
    [[nodiscard]] QVariantMap settingsVariant() const { return json::toVariant(settings()).toMap(); }

    AuthController &m_auth;
    Tab m_tab = Tab::Home;
    bool m_isSvg = false;
    Json m_media = Json::object();
    Json m_app = Json::object();
    Json m_slides = Json::array();
    Json m_listSocial = Json::array();
    Json m_scrollsMenu = Json::array();
    Json m_cats = Json::array();
    Json m_sort = Json::array();
    Json m_menuList = Json::array();
    Json m_lastPosts = Json::array();
    Json m_restData = Json::object();
    std::optional<QString> m_heightSlider;
    std::optional<Json> m_pages;
};


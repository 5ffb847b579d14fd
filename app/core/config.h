#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// Build-time settings (from the brand file) and the look derived from the shop's start-up data.
// Derived values are computed on first read and kept for the whole run, whatever changes later.
class Config : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor mainColor READ mainColor CONSTANT)
    Q_PROPERTY(QColor secColor READ secColor CONSTANT)
    Q_PROPERTY(QColor bgButton READ bgButton CONSTANT)
    Q_PROPERTY(QColor darkColor READ darkColor CONSTANT)
    Q_PROPERTY(QColor grayColor READ grayColor CONSTANT)
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)
    Q_PROPERTY(bool currencyIsImage READ currencyIsImage CONSTANT)
    Q_PROPERTY(QString currencyText READ currencyText CONSTANT)
    Q_PROPERTY(bool isFa READ isFa WRITE setIsFa NOTIFY isFaChanged)
    Q_PROPERTY(Qt::LayoutDirection direction READ direction NOTIFY isFaChanged)
    Q_PROPERTY(int textAlign READ textAlign NOTIFY isFaChanged)
    Q_PROPERTY(QString appName READ appName NOTIFY isFaChanged)
    Q_PROPERTY(QColor fallbackMainColor READ fallbackMainColor CONSTANT)

public:
    static Config *instance();
    static Config *create(QQmlEngine *, QJSEngine *);

    [[nodiscard]] static QString serverBase();
    [[nodiscard]] static QString apiKey();
    [[nodiscard]] static QString checkoutSecret();
    [[nodiscard]] static QString chatUrl();
    [[nodiscard]] static QString basicApi();
    [[nodiscard]] static QString appVersion();
    // Reverse DNS; names the app's folders, keychain entries and desktop entry.
    [[nodiscard]] static QString appId();
    [[nodiscard]] static QString appNameFa();
    [[nodiscard]] static QString appNameEn();
    // The shop's name in the current language.
    [[nodiscard]] static QString appName();
    // Deep links arrive as <scheme>://product/15.
    [[nodiscard]] static QString urlScheme();
    // The main colour until the start-up answer brings the shop's own.
    [[nodiscard]] static QColor fallbackMainColor();

    [[nodiscard]] static QColor mainColor();
    [[nodiscard]] static QColor secColor();
    [[nodiscard]] static QColor bgButton();
    [[nodiscard]] static QColor darkColor() { return QColor::fromRgba(0xFF292D32); }
    [[nodiscard]] static QColor grayColor() { return QColor::fromRgba(0xFF8F949A); }
    [[nodiscard]] static QString fontFamily();
    [[nodiscard]] static bool currencyIsImage();
    [[nodiscard]] static QString currencyText();

    [[nodiscard]] static bool isFa();
    static void setIsFa(bool fa);
    [[nodiscard]] static Qt::LayoutDirection direction();
    // Explicit text alignment for the current direction (Qt::AlignRight or Qt::AlignLeft).
    [[nodiscard]] static int textAlign();

    // Forgets the derived values so a test can start over.
    static void resetDerived();

Q_SIGNALS:
    void isFaChanged();

private:
    Config() = default;
};

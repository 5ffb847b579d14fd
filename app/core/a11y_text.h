#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Screen-reader names for icon-only controls the shop's words table has no word for, in the
// app's two languages. Every such name lives here. Kept in C++: a second QML singleton that
// imports its own module makes the engine report a cycle with Theme.
class A11yText : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString menu READ menu NOTIFY languageChanged)
    Q_PROPERTY(QString back READ back NOTIFY languageChanged)
    Q_PROPERTY(QString close READ close NOTIFY languageChanged)
    Q_PROPERTY(QString sort READ sort NOTIFY languageChanged)
    Q_PROPERTY(QString chat READ chat NOTIFY languageChanged)
    Q_PROPERTY(QString oneMore READ oneMore NOTIFY languageChanged)
    Q_PROPERTY(QString oneLess READ oneLess NOTIFY languageChanged)
    Q_PROPERTY(QString removeFromCart READ removeFromCart NOTIFY languageChanged)
    Q_PROPERTY(QString quantity READ quantity NOTIFY languageChanged)
    Q_PROPERTY(QString password READ password NOTIFY languageChanged)
    Q_PROPERTY(QString showPassword READ showPassword NOTIFY languageChanged)
    Q_PROPERTY(QString hidePassword READ hidePassword NOTIFY languageChanged)

public:
    explicit A11yText(QObject *parent = nullptr);

    [[nodiscard]] static QString menu();
    [[nodiscard]] static QString back();
    [[nodiscard]] static QString close();
    [[nodiscard]] static QString sort();
    [[nodiscard]] static QString chat();
    [[nodiscard]] static QString oneMore();
    [[nodiscard]] static QString oneLess();
    [[nodiscard]] static QString removeFromCart();
    [[nodiscard]] static QString quantity();
    [[nodiscard]] static QString password();
    [[nodiscard]] static QString showPassword();
    [[nodiscard]] static QString hidePassword();

    // Numbered items: the n-th picture, slide or banner, a rating of n stars.
    Q_INVOKABLE QString picture(int n) const;
    Q_INVOKABLE QString slide(int n) const;
    Q_INVOKABLE QString banner(int n) const;
    Q_INVOKABLE QString stars(int n) const;

    // A cart line's controls, each saying which product it changes; the shop's word for the
    // action where it has one.
    Q_INVOKABLE QString oneMoreOf(const QString &product) const;
    Q_INVOKABLE QString oneLessOf(const QString &product) const;
    Q_INVOKABLE QString removeFromCartOf(const QString &product) const;
    Q_INVOKABLE QString quantityOf(const QString &product) const;

    // What a rich-text item says, without its markup: the name a screen reader reads.
    Q_INVOKABLE static QString plainText(const QString &html);

Q_SIGNALS:
    void languageChanged();
};

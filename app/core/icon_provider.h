#pragma once

#include <QColor>
#include <QQuickImageProvider>
#include <QtQml/qqmlregistration.h>

// "image://icon/<regular|fill>/<name>/<colour>": a shipped Phosphor icon drawn in the colour.
class IconProvider : public QQuickImageProvider
{
public:
    IconProvider();
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};

// Builds the provider's addresses for QML. The colour is written here, not by JavaScript:
// turning a colour into text in a binding called a method through a value-type wrapper that
// Qt 6.4 sometimes had already freed, which crashed the app while a screen was built.
class IconSource : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE static QString url(const QString &name, bool bold, const QColor &color);
};

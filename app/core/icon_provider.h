#pragma once

#include <QQuickImageProvider>

// "image://icon/<regular|fill>/<name>/<colour>": a shipped Phosphor icon drawn in the colour.
class IconProvider : public QQuickImageProvider
{
public:
    IconProvider();
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};

#pragma once

#include <QImage>
#include <QList>
#include <QTextDocument>
#include <QUrl>

// Qt's text engine asked what it would load: style sheets and backgrounds while it parses,
// pictures when it lays the text out or draws it. Nothing is loaded.
class ResourceRecorder : public QTextDocument
{
public:
    QList<QUrl> asked;

protected:
    QVariant loadResource(int type, const QUrl &name) override
    {
        asked << name;
        if (type != ImageResource) {
            return {};
        }
        // The rich-text view always hands the engine a picture (a stand-in while it loads).
        // Left without one, Qt 6.4 sizes a picture that has only a width by dividing by zero,
        // and a table holding it never finishes its layout.
        QImage standIn(16, 16, QImage::Format_ARGB32_Premultiplied);
        standIn.fill(Qt::transparent);
        return standIn;
    }
};

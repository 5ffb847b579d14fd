#pragma once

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
    QVariant loadResource(int, const QUrl &name) override
    {
        asked << name;
        return {};
    }
};

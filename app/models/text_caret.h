#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// A tap on a short field often lands the caret just before its last character; it belongs
// at the end.
[[nodiscard]] int caretAfterTap(int position, int length);

class TextCaret : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE [[nodiscard]] static int afterTap(int position, int length) { return caretAfterTap(position, length); }
};

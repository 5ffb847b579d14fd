#pragma once

#include <QStringList>

class QQuickItem;

// What a shopper on a screen reader or with a narrow screen would trip over in a scene: each
// entry names the item and where it was declared.
//  - an enabled, visible item that takes taps (a control, a MouseArea, a TapHandler's item) with
//    no accessible role and name, on itself or on the item it fills;
//  - a single-line text that is wider than its box and neither elides nor wraps;
//  - a text that reads markup in what it shows, unless it declares `sanitized: true`;
//  - a picture loaded from neither the web nor the app, unless it declares `pickedFile: true`.
QStringList sceneProblems(QQuickItem *root);

#pragma once

#include "core/json.h"
#include "core/routes.h"

#include <QString>
#include <QVariantMap>
#include <functional>
#include <optional>
#include <vector>

class AppRoot;
class QImage;
class QQuickItem;
class QQuickWindow;
class RecordingPeer;

// One picture of the gallery: prepare state, open a screen (or none, for the bare shell),
// optionally act on the window, then the picture is taken once everything has settled.
struct Scene
{
    QString name;
    std::optional<Screen> screen;
    QVariantMap args;
    std::function<void()> prepare;
    std::function<void(QQuickWindow &)> act;
    int settleMs = 400;
};

std::vector<Scene> &galleryScenes();

// Scenes register themselves from their own files: static GalleryScenes s{{...}, {...}};
struct GalleryScenes
{
    GalleryScenes(std::initializer_list<Scene> scenes);
};

// The picture as PNG bytes, as a shop's server would send it.
QByteArray pngBytes(const QImage &image);

// The storefront's start-up data spread over the controllers, with a tweak for the scene, and
// the peer inside the gallery that serves its pictures and answers its requests.
void useStorefrontStartup(const std::function<void(Json &)> &tweak = {});
RecordingPeer &galleryPeer();
// The app's objects the gallery's window shows, for the whole run.
AppRoot &galleryRoot();
// An item of the window by its object name; null when there is none.
QQuickItem *galleryItem(QQuickWindow &window, const QString &name);
// Calls a method of the object of that name in the window's items, when there is one.
void galleryCall(QQuickWindow &window, const char *object, const char *method);

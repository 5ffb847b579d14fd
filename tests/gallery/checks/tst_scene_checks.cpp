/*
 * Checks sceneProblems against one inline QML scene with a labelled case for each rule: items that
 * must be reported and near misses that must not. The scene is built and walked once. Each case is
 * then looked up by its object name in the problem lines, which describe() tags with the nearest
 * object name in quotes.
 */
#include "scene_checks.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

// The gallery's scene checks on a small scene: each item either must be reported or must not.
class TestSceneChecks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // An item without an object name counts toward its nearest named ancestor, so a MouseArea or
    // an inner Button stands for the Rectangle that holds it. A case fails either way: reported
    // when it must not be, or missed when it must.
    void reportsExactlyTheFaultyItems()
    {
        QQmlEngine engine;
        // The component has no base URL, so describe() gives an empty file name and isQtsOwn()
        // never matches: every item is checked as the app's own.
        QQmlComponent component(&engine);
        // Slashes in addresses are escaped: moc reads a double slash in a raw string as a comment.
        component.setData(R"(
import QtQuick
import QtQuick.Controls.Basic
Item {
    width: 400; height: 800
    Column {
        Rectangle { objectName: "bareArea"; width: 40; height: 40
            MouseArea { anchors.fill: parent } }
        Rectangle { objectName: "namedParent"; width: 40; height: 40
            Accessible.role: Accessible.Button; Accessible.name: "Open"
            MouseArea { anchors.fill: parent } }
        Rectangle { objectName: "roleWithoutName"; width: 40; height: 40
            MouseArea { anchors.fill: parent; Accessible.role: Accessible.Button } }
        Rectangle { objectName: "disabledArea"; width: 40; height: 40
            MouseArea { anchors.fill: parent; enabled: false } }
        Rectangle { objectName: "hiddenArea"; width: 40; height: 40; visible: false
            MouseArea { anchors.fill: parent } }
        Rectangle { objectName: "notLaidOut"; width: 40; height: 40
            MouseArea { width: 0; height: 0 } }
        Rectangle { objectName: "backButtonOnly"; width: 40; height: 40
            MouseArea { anchors.fill: parent; acceptedButtons: Qt.BackButton } }
        Button { objectName: "captioned"; text: "Buy" }
        ToolButton { objectName: "iconOnly" }
        ToolButton { objectName: "iconNamed"; Accessible.name: "Back" }
        Rectangle { objectName: "tapLeaf"; width: 40; height: 40
            TapHandler {} }
        Rectangle { objectName: "tapBackground"; width: 80; height: 40
            TapHandler {}
            Button { text: "Inside" } }
        Text { objectName: "clipped"; width: 20; textFormat: Text.PlainText; text: "far too long for its box" }
        Text { objectName: "elided"; width: 20; textFormat: Text.PlainText; elide: Text.ElideRight; text: "far too long for its box" }
        Text { objectName: "wrapped"; width: 20; textFormat: Text.PlainText; wrapMode: Text.Wrap; text: "far too long for its box" }
        Text { objectName: "fits"; width: 400; textFormat: Text.PlainText; text: "short" }
        Text { objectName: "markup"; width: 400; text: "<b>review</b>" }
        Text { objectName: "plain"; width: 400; textFormat: Text.PlainText; text: "<b>review</b>" }
        Image { objectName: "localPicture"; width: 10; height: 10; source: "file:\u002f\u002f/etc/hostname" }
        Image { objectName: "pickedPicture"; width: 10; height: 10; property bool pickedFile: true; source: "file:\u002f\u002f/tmp/me.png" }
        Image { objectName: "webPicture"; width: 10; height: 10; source: "http:\u002f\u002f127.0.0.1:9/a.png" }
        Text { objectName: "sanitizedBody"; width: 400; property bool sanitized: true; textFormat: Text.RichText; text: "<b>body</b>" }
        TextInput { objectName: "roomyField"; width: 200; height: 40; font.pixelSize: 17 }
        TextInput { objectName: "sliverField"; width: 30; height: 40; rightPadding: 20; font.pixelSize: 17 }
        TextInput { objectName: "lowField"; width: 44; height: 40; topPadding: 8; bottomPadding: 16; font.pixelSize: 17 }
        TextInput { objectName: "readOnlySliver"; width: 10; height: 40; readOnly: true; font.pixelSize: 17 }
    }
})",
                          QUrl());
        // create() hands the root to the caller; declared after the engine, this pointer is
        // destroyed before it.
        std::unique_ptr<QObject> root(component.create());
        // A null root means the QML did not compile or instantiate; the component's errors say
        // why.
        QVERIFY2(root, qPrintable(component.errorString()));
        // The walk starts at this item, so the scene's root must be an Item, as it is here.
        const QStringList problems = sceneProblems(qobject_cast<QQuickItem *>(root.get()));

        // sliverField has 30 − 20 = 10 px of room for text, below the 24 px minimum, and lowField
        // has 40 − 8 − 16 = 16 px of height for a 17 px font, so both are reported; readOnlySliver
        // is skipped as read-only. tapBackground's TapHandler item holds a Button, so it is a
        // background tap, and the Button takes its name from its text.
        const QList<std::pair<const char *, bool>> cases = {
            {"bareArea", true},       {"namedParent", false},  {"roleWithoutName", true}, {"disabledArea", false},
            {"hiddenArea", false},    {"notLaidOut", false},    {"backButtonOnly", false}, {"captioned", false},    {"iconOnly", true},
            {"iconNamed", false},     {"tapLeaf", true},       {"tapBackground", false},  {"clipped", true},
            {"elided", false},        {"wrapped", false},      {"fits", false},
            {"markup", true},         {"plain", false},        {"sanitizedBody", false},
            {"localPicture", true},   {"pickedPicture", false}, {"webPicture", false},
            {"roomyField", false},    {"sliverField", true},    {"lowField", true},        {"readOnlySliver", false},
        };
        for (const auto &[name, reported] : cases) {
            // Quoting matches the name only as describe() writes it, so a case cannot match inside
            // another name or inside shown text.
            const QString quoted = QStringLiteral("\"%1\"").arg(QLatin1String(name));
            const bool found = std::any_of(problems.begin(), problems.end(), [&](const QString &p) { return p.contains(quoted); });
            // The message names the case, which way it went wrong and every problem line found.
            QVERIFY2(found == reported, qPrintable(QStringLiteral("%1: %2\n%3").arg(QLatin1String(name),
                                                                                 reported ? QStringLiteral("not reported")
                                                                                          : QStringLiteral("reported"),
                                                                                 problems.join(QLatin1Char('\n')))));
        }
    }
};

// QTEST_MAIN supplies main and the application object the QML engine needs before the test runs.
QTEST_MAIN(TestSceneChecks)
#include "tst_scene_checks.moc"

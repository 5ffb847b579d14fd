import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvanta

// The spinner above a list that reloads when pulled: shown while pulled past the top and while
// the reload runs. Laid over the top of the list.
Item {
    id: root

    required property Flickable view
    property bool running: false
    readonly property bool shown: running || view.verticalOvershoot < -Theme.unit * 5

    implicitHeight: Theme.touchTarget + Theme.space.s

    BusyIndicator {
        anchors.centerIn: parent
        visible: root.shown
        running: visible
        implicitWidth: Theme.touchTarget - Theme.space.s
        implicitHeight: Theme.touchTarget - Theme.space.s
        Material.accent: Theme.main
    }
}

import QtQuick
import Orvanta

// The loading view; once a first load has failed, a button under it tries again.
Item {
    id: root

    property bool failed: false

    signal retry()

    LoadingView {
        id: dots
        anchors.centerIn: parent
    }

    FilledButton {
        objectName: "retryButton"
        anchors.top: dots.bottom
        anchors.topMargin: Theme.gap24
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.failed
        text: Config.is_fa ? "تلاش دوباره" : "Try again"
        iconName: "arrows-clockwise"
        fill: Theme.sec
        Accessible.role: Accessible.Button
        Accessible.name: text
        onClicked: root.retry()
    }
}

import QtQuick
import Orvanta

// The loading view; once a first load has failed, it stops and a button in its place tries
// again. A screen with a spinner of its own hands it in as `indicator`.
Item {
    id: root

    property bool failed: false
    property Component indicator: dots

    signal retry()

    Component {
        id: dots
        LoadingView {}
    }

    Loader {
        id: spinner
        anchors.centerIn: parent
        sourceComponent: root.indicator
        // Nothing is on its way any more: a moving indicator would say otherwise.
        visible: !root.failed
    }

    RetryButton {
        anchors.top: spinner.bottom
        anchors.topMargin: Theme.space.xl
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.failed
        onClicked: root.retry()
    }
}

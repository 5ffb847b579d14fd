import QtQuick
import Orvanta

// The loading view; once a first load has failed, a button under it tries again. A screen
// with a spinner of its own hands it in as `indicator`.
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
    }

    RetryButton {
        anchors.top: spinner.bottom
        anchors.topMargin: Theme.gap24
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.failed
        onClicked: root.retry()
    }
}

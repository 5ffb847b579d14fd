import QtQuick
import Orvanta

// First screen of the shell. The start-up sequence lands with the storefront work.
Rectangle {
    id: root

    property var args: ({})

    color: "white"
    LayoutMirroring.enabled: Config.is_fa
    LayoutMirroring.childrenInherit: true

    LoadingView {
        anchors.centerIn: parent
        color: "#8F949A"
    }
}

import QtQuick
import Orvanta

// First screen of the shell. The start-up sequence lands with the storefront work.
Screen {
    id: root

    color: "white"

    LoadingView {
        anchors.centerIn: parent
        color: Config.gray_color
    }
}

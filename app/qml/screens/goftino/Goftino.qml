import QtQuick
import Orvanta

// The live-chat page of the shop's chat account, filling the screen; no app bar, back closes
// it. Without a web view on this platform the page opens in the browser instead.
Screen {
    id: root

    property string account

    color: Theme.white

    GoftinoModel {
        id: vm
        account: root.account
    }

    Component.onCompleted: vm.start()

    LoadingView {
        anchors.centerIn: parent
        visible: page.status !== Loader.Ready
        color: Theme.chat
    }

    Loader {
        id: page
        objectName: "chatPage"
        anchors.fill: parent
        active: vm.webView
        Component.onCompleted: {
            if (vm.webView) {
                setSource("GoftinoWebView.qml", { url: vm.url })
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvanta

// First screen of the shell: a spinner while the shop's start-up data loads (with a way to try
// again once it failed), then the shop's own splash until the home screen takes its place. It
// reads no shop colour before the data has arrived.
Screen {
    id: root

    readonly property int splashLogo: 220

    color: Theme.white

    SplashScreenModel {
        id: vm
        home: HomeController
        shopStart: ShopStart
    }

    Component.onCompleted: vm.start()

    LoadingRetry {
        anchors.fill: parent
        visible: vm.isLoading
        failed: vm.failed
        onRetry: vm.retry()
        indicator: BusyIndicator {
            objectName: "splashLoading"
            running: visible
            Material.accent: Theme.danger
        }
    }

    // The shop's colour with its picture in the middle.
    Rectangle {
        objectName: "splashColour"
        anchors.fill: parent
        visible: !vm.isLoading && vm.splash2
        color: vm.splashColor

        Image {
            anchors.centerIn: parent
            width: root.splashLogo
            height: root.splashLogo
            source: parent.visible ? vm.splashImage : ""
            sourceSize.width: root.splashLogo * 2
            fillMode: Image.PreserveAspectFit
            asynchronous: true
        }
    }

    // The shop's picture over the whole screen.
    Image {
        objectName: "splashImage"
        anchors.fill: parent
        visible: !vm.isLoading && !vm.splash2
        source: visible ? vm.splashImage : ""
        sourceSize.width: Math.ceil(root.width * 2)
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Orvanta

// Grey placeholders with a light sweeping across them while a catalog screen loads.
// "categories": three blocks, each a header bar and two rows of three tiles.
// "listing": two rows of three tiles, then three wide bars.
Item {
    id: root

    property string kind: "categories"

    implicitHeight: column.implicitHeight
    clip: true

    component Tiles: Row {
        x: 16
        spacing: 10
        Repeater {
            model: 3
            delegate: Rectangle {
                width: (root.width - 32 - 20) / 3
                height: width * 0.95
                radius: 12
                color: "#E9EBEE"
            }
        }
    }
    component Bar: Rectangle {
        x: Config.is_fa ? root.width - width - 16 : 16
        height: 18
        radius: 9
        color: "#E9EBEE"
    }

    Column {
        id: column
        width: parent.width
        spacing: 12

        Repeater {
            model: root.kind === "categories" ? 3 : 0
            delegate: Column {
                spacing: 12
                bottomPadding: 10
                Bar { width: root.width * 0.35 }
                Tiles {}
                Tiles {}
            }
        }

        Tiles { visible: root.kind === "listing" }
        Tiles { visible: root.kind === "listing" }
        Repeater {
            model: root.kind === "listing" ? 3 : 0
            delegate: Rectangle {
                x: 16
                width: root.width - 32
                height: 56
                radius: 12
                color: "#E9EBEE"
            }
        }
    }

    // The sweep: a soft white band moving across, painted over the placeholders only where
    // they are (the page behind is white).
    Rectangle {
        id: shine
        width: root.width * 0.5
        height: root.height
        rotation: 0
        opacity: 0.55
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: "#00FFFFFF" }
            GradientStop { position: 0.5; color: "#FFFFFFFF" }
            GradientStop { position: 1.0; color: "#00FFFFFF" }
        }
        NumberAnimation on x {
            from: -shine.width
            to: root.width
            duration: 1300
            loops: Animation.Infinite
            running: root.visible
        }
    }
}

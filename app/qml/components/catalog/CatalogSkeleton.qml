pragma ComponentBehavior: Bound
import QtQuick
import Orvanta

// Grey placeholders with a light sweeping across them while a catalog screen loads.
// "categories": three blocks, each a header bar and two rows of three tiles.
// "listing": two rows of three tiles, then three wide bars.
Item {
    id: root

    readonly property int skeletonBar: 18
    readonly property int skeletonRow: 56

    property string kind: "categories"

    implicitHeight: column.implicitHeight
    clip: true

    component Tiles: Row {
        x: Theme.space.l
        spacing: Theme.space.s
        Repeater {
            model: 3
            delegate: Rectangle {
                width: (root.width - Theme.space.xxl - 2 * Theme.space.s) / 3
                height: width * 0.95
                radius: Theme.radiusLarge
                color: Theme.hairline
            }
        }
    }
    component Bar: Rectangle {
        x: Config.isFa ? root.width - width - Theme.space.l : Theme.space.l
        height: root.skeletonBar
        radius: Theme.radiusBar
        color: Theme.hairline
    }

    Column {
        id: column
        width: parent.width
        spacing: Theme.space.m

        Repeater {
            model: root.kind === "categories" ? 3 : 0
            delegate: Column {
                spacing: Theme.space.m
                bottomPadding: Theme.space.s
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
                x: Theme.space.l
                width: root.width - Theme.space.xxl
                height: root.skeletonRow
                radius: Theme.radiusLarge
                color: Theme.hairline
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
            GradientStop { position: 0.0; color: Theme.shimmerEdge }
            GradientStop { position: 0.5; color: Theme.white }
            GradientStop { position: 1.0; color: Theme.shimmerEdge }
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

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Orvanta

// A special offer's remaining time as days, hours, minutes and seconds of sliding digits,
// laid out right to left as the shop's offers always are.
Item {
    id: root

    property int seconds: 0
    property color digitColor: Theme.main
    property int remaining: seconds
    property double endTime: 0
    readonly property var parts: OfferClock.parts(remaining)

    signal finished()

    implicitWidth: units.implicitWidth
    implicitHeight: units.implicitHeight

    Component.onCompleted: {
        endTime = Date.now() + Math.max(0, seconds) * 1000
        ticker.running = seconds > 0
        if (seconds <= 0) {
            finished()
        }
    }

    Timer {
        id: ticker
        interval: 250
        repeat: true
        onTriggered: {
            const left = Math.max(0, Math.ceil((root.endTime - Date.now()) / 1000))
            root.remaining = left
            if (left === 0) {
                stop()
                root.finished()
            }
        }
    }

    Row {
        id: units
        spacing: Theme.gap3
        layoutDirection: Qt.RightToLeft
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true

        Repeater {
            model: 4
            delegate: Row {
                id: unit
                required property int index
                spacing: Theme.gap3
                layoutDirection: Qt.RightToLeft

                Rectangle {
                    width: digits.implicitWidth + Theme.gap8
                    height: digits.implicitHeight + Theme.gap4
                    radius: Theme.radiusBadge
                    color: Qt.rgba(root.digitColor.r, root.digitColor.g, root.digitColor.b, 0.1)

                    Row {
                        id: digits
                        anchors.centerIn: parent
                        layoutDirection: Qt.LeftToRight
                        SlidingDigit {
                            value: root.parts[unit.index].slice(0, 1)
                            color: root.digitColor
                            pixelSize: Theme.textMedium
                        }
                        SlidingDigit {
                            value: root.parts[unit.index].slice(1)
                            color: root.digitColor
                            pixelSize: Theme.textMedium
                        }
                    }
                }

                Label {
                    visible: unit.index < 3
                    anchors.verticalCenter: parent.verticalCenter
                    text: ":"
                    color: root.digitColor
                    font.bold: true
                }
            }
        }
    }
}

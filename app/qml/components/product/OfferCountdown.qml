pragma ComponentBehavior: Bound
import QtQuick
import Orvanta

// A special offer's remaining time as days, hours, minutes and seconds of sliding digits,
// laid out right to left as the shop's offers always are.
Item {
    id: root

    property int seconds: -1 // below zero: not known yet
    property color digitColor: Theme.main
    readonly property alias remaining: clock.remaining
    readonly property var parts: clock.parts

    signal finished()

    implicitWidth: units.implicitWidth
    implicitHeight: units.implicitHeight
    // Read as one time, not digit by digit.
    Accessible.role: Accessible.StaticText
    Accessible.name: root.seconds < 0 ? "" : root.parts.join(":")

    // A page made before its product arrives has no time yet: it starts once one comes.
    CountdownClock {
        id: clock
        seconds: root.seconds
        days: true
        active: seen.shown
        onFinished: root.finished()
    }

    // Off screen or under another screen it stands still, and catches up when seen again.
    OnScreen {
        id: seen
        target: root
    }

    Row {
        id: units
        spacing: Theme.space.xxs
        layoutDirection: Qt.RightToLeft
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true

        Repeater {
            model: 4
            delegate: Row {
                id: unit
                required property int index
                readonly property string part: root.parts[index] ?? "00"
                spacing: Theme.space.xxs
                layoutDirection: Qt.RightToLeft

                Rectangle {
                    width: digits.implicitWidth + Theme.space.s
                    height: digits.implicitHeight + Theme.space.xs
                    radius: Theme.radiusBadge
                    color: Qt.rgba(root.digitColor.r, root.digitColor.g, root.digitColor.b, 0.1)

                    Row {
                        id: digits
                        anchors.centerIn: parent
                        layoutDirection: Qt.LeftToRight
                        // Two digits, or more for days past 99.
                        Repeater {
                            model: unit.part.length
                            delegate: SlidingDigit {
                                required property int index
                                value: unit.part.charAt(index)
                                color: root.digitColor
                                pixelSize: Theme.textMedium
                            }
                        }
                    }
                }

                PlainLabel {
                    visible: unit.index < 3
                    anchors.verticalCenter: parent.verticalCenter
                    text: ":"
                    Accessible.ignored: true
                    color: root.digitColor
                    font.bold: true
                }
            }
        }
    }
}

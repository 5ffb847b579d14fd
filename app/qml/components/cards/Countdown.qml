pragma ComponentBehavior: Bound
import QtQuick
import Orvanta

// An offer's remaining time as hours (days included), minutes and seconds of sliding digits,
// counting down to zero from `seconds`. Nothing shows below zero.
Row {
    id: root

    property int seconds: -1
    property color digitColor: Theme.sale
    property color boxColor: Theme.offerBox
    readonly property int startSeconds: seconds
    readonly property alias remaining: clock.remaining
    readonly property var parts: clock.parts

    signal finished()

    visible: startSeconds >= 0
    // Read as one time, not as six digits.
    Accessible.role: Accessible.StaticText
    Accessible.name: root.parts ? root.parts.join(":") : ""
    spacing: Theme.space.xxs
    // Right to left in every language, as the shop's offers always are.
    layoutDirection: Qt.RightToLeft
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    CountdownClock {
        id: clock
        seconds: root.startSeconds
        active: seen.shown
        onFinished: root.finished()
    }

    // Off screen or under another screen it stands still, and catches up when seen again.
    OnScreen {
        id: seen
        target: root
    }

    Repeater {
        model: 3
        delegate: Row {
            id: unit
            required property int index
            // The old home screen's bindings still run once while sign-out tears it down.
            readonly property string part: root.parts ? root.parts[index] : "00"
            spacing: Theme.space.xxs
            layoutDirection: Qt.RightToLeft

            Rectangle {
                width: digits.implicitWidth + Theme.space.xs
                height: digits.implicitHeight + Theme.space.xxs
                radius: Theme.radiusSmall
                color: root.boxColor

                Row {
                    id: digits
                    anchors.centerIn: parent
                    LayoutMirroring.enabled: false

                    SlidingDigit {
                        value: unit.part.slice(0, -1)
                        color: root.digitColor
                        slides: !clock.restarting
                    }
                    SlidingDigit {
                        objectName: unit.index === 2 ? "lastDigit" : ""
                        value: unit.part.slice(-1)
                        color: root.digitColor
                        slides: !clock.restarting
                    }
                }
            }

            PlainLabel {
                visible: unit.index < 2
                text: ":"
                Accessible.ignored: true
                color: root.digitColor
                font.bold: true
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}

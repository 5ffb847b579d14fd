pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Orvanta

// An offer's remaining time as hours (days included), minutes and seconds of sliding digits,
// counting down to zero. Nothing shows without a `date`.
Row {
    id: root

    property var date
    property color digitColor: Theme.sale
    property color boxColor: Theme.offerBox
    readonly property int startSeconds: CardRules.countdownSeconds(date)
    property int remaining: startSeconds
    readonly property var parts: CardRules.countdownParts(Math.max(0, remaining))
    property double endTime: 0

    signal finished()

    visible: startSeconds >= 0
    spacing: Theme.gap3

    function tick(): void {
        const left = Math.max(0, Math.ceil((endTime - Date.now()) / 1000))
        if (left !== remaining) {
            remaining = left
        }
        if (left === 0) {
            ticker.stop()
            finished()
        }
    }

    onStartSecondsChanged: {
        remaining = startSeconds
        endTime = Date.now() + Math.max(0, startSeconds) * 1000
        ticker.running = startSeconds > 0
    }
    Component.onCompleted: {
        endTime = Date.now() + Math.max(0, startSeconds) * 1000
        ticker.running = startSeconds > 0
    }

    Timer {
        id: ticker
        interval: 250
        repeat: true
        onTriggered: root.tick()
    }

    Repeater {
        model: 3
        delegate: Row {
            id: unit
            required property int index
            spacing: Theme.gap3

            Rectangle {
                width: digits.implicitWidth + Theme.gap6
                height: digits.implicitHeight + Theme.gap2
                radius: Theme.radiusSmall
                color: root.boxColor

                Row {
                    id: digits
                    anchors.centerIn: parent
                    LayoutMirroring.enabled: false

                    SlidingDigit {
                        value: root.parts[unit.index].slice(0, -1)
                        color: root.digitColor
                    }
                    SlidingDigit {
                        value: root.parts[unit.index].slice(-1)
                        color: root.digitColor
                    }
                }
            }

            Label {
                visible: unit.index < 2
                text: ":"
                color: root.digitColor
                font.bold: true
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Orvanta

// A special offer's remaining time as days, hours, minutes and seconds of sliding digits,
// laid out right to left as the shop's offers always are.
Item {
    id: root

    property int seconds: -1 // below zero: not known yet
    property color digitColor: Theme.main
    property int remaining: seconds
    property double endTime: 0
    readonly property var parts: OfferClock.parts(remaining)

    signal finished()

    implicitWidth: units.implicitWidth
    implicitHeight: units.implicitHeight
    // Read as one time, not digit by digit.
    Accessible.role: Accessible.StaticText
    Accessible.name: root.seconds < 0 ? "" : root.parts.join(":")

    // Ends on a whole second of the clock, so it turns with every other countdown on screen
    // and nothing is drawn between turns.
    function schedule(): void {
        ticker.stop()
        if (remaining > 0 && seen.shown) {
            ticker.interval = Math.max(1, (endTime - Date.now()) % 1000) + 5
            ticker.start()
        }
    }

    function tick(): void {
        const left = Math.max(0, Math.ceil((endTime - Date.now()) / 1000))
        if (left !== remaining) {
            const running = remaining > 0
            remaining = left
            if (left === 0 && running) {
                finished()
            }
        }
        schedule()
    }

    // Starts once the time is known: a page made before its product arrives has none yet.
    function restart(): void {
        ticker.stop()
        if (seconds < 0) {
            return
        }
        remaining = seconds
        endTime = (Math.floor(Date.now() / 1000) + seconds) * 1000
        if (seconds === 0) {
            finished()
            return
        }
        schedule()
    }

    onSecondsChanged: restart()
    Component.onCompleted: restart()

    // Off screen or under another screen it stands still, and catches up when seen again.
    OnScreen {
        id: seen
        target: root
        onShownChanged: afterShown.restart()
    }

    // Later: a tick may end the offer, which hides this item inside its own visibility change.
    Timer {
        id: afterShown
        interval: 0
        onTriggered: root.tick()
    }

    Timer {
        id: ticker
        onTriggered: root.tick()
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
                readonly property string part: root.parts[index] ?? "00"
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

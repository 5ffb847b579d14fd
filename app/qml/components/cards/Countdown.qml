pragma ComponentBehavior: Bound
import QtQuick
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
    // A new time (a listing's card handed another offer) is shown at once, not slid to.
    property bool jumping: false

    signal finished()

    visible: startSeconds >= 0
    // Read as one time, not as six digits.
    Accessible.role: Accessible.StaticText
    Accessible.name: root.parts ? root.parts.join(":") : ""
    spacing: Theme.gap3
    // Right to left in every language, as the shop's offers always are.
    layoutDirection: Qt.RightToLeft
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    // Every countdown ends on a whole second of the clock, so all of them on a page turn in
    // the same frame and nothing is drawn between turns.
    function restart(): void {
        jumping = true
        remaining = startSeconds
        jumping = false
        endTime = (Math.floor(Date.now() / 1000) + Math.max(0, startSeconds)) * 1000
        schedule()
    }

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

    onStartSecondsChanged: restart()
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

    Repeater {
        model: 3
        delegate: Row {
            id: unit
            required property int index
            // The old home screen's bindings still run once while sign-out tears it down.
            readonly property string part: root.parts ? root.parts[index] : "00"
            spacing: Theme.gap3
            layoutDirection: Qt.RightToLeft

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
                        value: unit.part.slice(0, -1)
                        color: root.digitColor
                        slides: !root.jumping
                    }
                    SlidingDigit {
                        objectName: unit.index === 2 ? "lastDigit" : ""
                        value: unit.part.slice(-1)
                        color: root.digitColor
                        slides: !root.jumping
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

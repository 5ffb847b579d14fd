pragma ComponentBehavior: Bound
import QtQuick
import Orvanta

// How long the code stays valid, as hours, minutes and seconds of sliding digits. Clock
// digits read left to right in both directions.
Row {
    id: root

    // The code screen's clock, which also decides when the resend button shows.
    required property CountdownClock clock
    readonly property var parts: clock.parts

    // Read as one time, not digit by digit.
    Accessible.role: Accessible.StaticText
    Accessible.name: root.parts.join(":")
    spacing: Theme.space.xxs
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    Repeater {
        model: 3
        delegate: Row {
            id: unit
            required property int index
            spacing: Theme.space.xxs

            SlidingDigit {
                value: root.parts[unit.index].slice(0, -1)
                color: Theme.dark
                pixelSize: Theme.textDisplay
                slides: !root.clock.restarting
            }
            SlidingDigit {
                value: root.parts[unit.index].slice(-1)
                color: Theme.dark
                pixelSize: Theme.textDisplay
                slides: !root.clock.restarting
            }
            PlainLabel {
                visible: unit.index < 2
                text: ":"
                Accessible.ignored: true
                color: Theme.dark
                font.pixelSize: Theme.textDisplay
                font.bold: true
            }
        }
    }
}

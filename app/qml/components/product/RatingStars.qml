pragma ComponentBehavior: Bound
import QtQuick
import Orvanta

// Five stars: star k is filled yellow when `value` is k or more, else an outline in grey.
// With `interactive` a tap on star k reports `chosen(k)`.
Row {
    id: root

    property int value: 0
    property bool interactive: false
    property int starSize: 36

    signal chosen(int stars)

    spacing: root.starSize / 4

    Repeater {
        model: 5
        delegate: Item {
            id: star
            required property int index
            width: root.starSize
            height: root.starSize

            Icon {
                anchors.fill: parent
                size: root.starSize
                name: "star"
                bold: root.value >= star.index + 1
                color: root.value >= star.index + 1 ? Theme.star : Theme.gray
            }
            MouseArea {
                Accessible.role: Accessible.RadioButton
                Accessible.name: A11yText.stars(star.index + 1)
                anchors.fill: parent
                enabled: root.interactive
                onClicked: root.chosen(star.index + 1)
            }
        }
    }
}

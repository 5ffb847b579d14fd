import QtQuick
import Orvanta

// Tries a failed first load again. Its words are built in: the shop's words table may be what
// failed to load.
FilledButton {
    objectName: "retryButton"
    text: Config.isFa ? "تلاش دوباره" : "Try again"
    iconName: "arrows-clockwise"
    fill: Theme.sec
    Accessible.role: Accessible.Button
    Accessible.name: text
}

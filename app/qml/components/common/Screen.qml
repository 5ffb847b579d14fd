import QtQuick
import Orvanta

// Base of every screen: its arguments, its own layout direction from Config.isFa, and a say in
// what the back button does.
Rectangle {
    id: root

    property var args: ({})

    // Return true when the screen dealt with back itself.
    function handleBack(): bool {
        return false
    }

    color: Theme.screen
    LayoutMirroring.enabled: Config.isFa
    LayoutMirroring.childrenInherit: true
}

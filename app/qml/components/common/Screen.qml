import QtQuick
import Orvanta

// Base of every screen: its own layout direction from Config.isFa, and a say in what the back
// button does. Each screen declares its arguments as properties of its own (core/routes.cpp).
Rectangle {
    id: root

    // Return true when the screen dealt with back itself.
    function handleBack(): bool {
        return false
    }

    color: Theme.screen
    LayoutMirroring.enabled: Config.isFa
    LayoutMirroring.childrenInherit: true
}

import QtQuick
import QtQuick.Controls
import Orvanta

// Server HTML, already sanitized and styled by a view model: pictures come only from the
// web, and links leave through the platform's URL policy.
Label {
    id: root

    textFormat: Text.RichText
    wrapMode: Text.Wrap
    color: Theme.dark
    font.pixelSize: Theme.textMedium
    onLinkActivated: (link) => PlatformServices.openUrl(link)

    HoverHandler {
        enabled: root.hoveredLink.length > 0
        cursorShape: Qt.PointingHandCursor
    }
}

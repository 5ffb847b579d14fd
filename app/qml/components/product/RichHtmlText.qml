import QtQuick
import QtQuick.Controls
import Orvanta

// Server HTML, already sanitized and styled by a view model: pictures come only from the
// web, and links leave through the platform's URL policy.
Label {
    id: root

    // Read by the gallery's checks: this text may carry markup because it was sanitized.
    readonly property bool sanitized: true
    textFormat: Text.RichText
    // Qt would read the markup out.
    Accessible.name: A11yText.plainText(text)
    wrapMode: Text.Wrap
    color: Theme.dark
    font.pixelSize: Theme.textMedium
    onLinkActivated: (link) => PlatformServices.openUrl(link)

    HoverHandler {
        enabled: root.hoveredLink.length > 0
        cursorShape: Qt.PointingHandCursor
    }
}

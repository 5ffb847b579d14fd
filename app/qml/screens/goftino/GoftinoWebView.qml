import QtQuick
import QtWebView

// Kept apart so that the web view module loads only where the platform has one.
WebView {
    id: root
}

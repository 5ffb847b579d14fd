import QtQuick
import QtQuick.Dialogs
import Orvanta

// The system's file dialog answering a file pick; made only when a screen first asks for one,
// so the dialogs module costs nothing at start-up.
FileDialog {
    onAccepted: PlatformBridge.answerFilePick(selectedFile)
    onRejected: PlatformBridge.answerFilePick("")
}

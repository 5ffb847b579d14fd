import QtQuick
import Orvanta

// The shop's sign-in picture at the top of each sign-in screen.
NetworkImage {
    implicitHeight: root.authPicture
    readonly property int authPicture: 180
    fillMode: Image.PreserveAspectFit
    background: Theme.transparent
}

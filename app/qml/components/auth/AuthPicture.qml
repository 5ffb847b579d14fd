import QtQuick
import Orvanta

// The shop's sign-in picture at the top of each sign-in screen.
NetworkImage {
    implicitHeight: Theme.authPicture
    fillMode: Image.PreserveAspectFit
    background: Theme.transparent
}

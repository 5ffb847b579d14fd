import QtQuick
import Orvanta

// The shop's sign-in picture at the top of each sign-in screen.
NetworkImage {
    implicitHeight: 180
    fillMode: Image.PreserveAspectFit
    background: Theme.transparent
}

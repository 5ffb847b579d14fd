pragma Singleton
import QtQuick
import Orvanta

// Every colour, spacing, radius and text size the screens use. Screens and components name
// these; no literal colour or pixel size lives outside this file.
QtObject {
    // The shop's colours, from start-up.
    readonly property color main: Config.mainColor
    readonly property color sec: Config.secColor
    readonly property color buttonBg: Config.bg_btn
    readonly property color dark: Config.dark_color
    readonly property color gray: Config.gray_color

    // Fixed colours and greys.
    readonly property color white: "#FFFFFF"
    readonly property color black: "#000000"
    readonly property color transparent: "#00000000"
    readonly property color page: "#F5F6F8"        // page background behind cards
    readonly property color divider: "#ECEDEE"     // thick dividers, grid sub-category cards
    readonly property color hairline: "#E9EBEE"    // thin separators
    readonly property color border: "#D5D7DB"      // input and chip outlines
    readonly property color pressed: "#F0F0F1"     // pressed rows
    readonly property color placeholder: "#EEEFF1" // shimmer and empty picture boxes
    readonly property color mutedText: "#9AA0A6"
    readonly property color danger: "#E53935"
    readonly property color sale: "#E6113D"
    readonly property color star: "#FFB300"
    readonly property color shadow: "#14000000"
    readonly property color scrim: "#66000000"
    readonly property color success: "#2E9E5B"      // amounts paid, notification glyphs

    // Spacing scale.
    readonly property int gap2: 2
    readonly property int gap4: 4
    readonly property int gap6: 6
    readonly property int gap8: 8
    readonly property int gap10: 10
    readonly property int gap12: 12
    readonly property int gap16: 16
    readonly property int gap20: 20
    readonly property int gap24: 24
    readonly property int gap32: 32

    // Corner radii.
    readonly property int radiusSmall: 4
    readonly property int radius: 8
    readonly property int radiusLarge: 12
    readonly property int radiusSheet: 16

    // Text sizes.
    readonly property int textTiny: 11
    readonly property int textSmall: 12
    readonly property int textBody: 13
    readonly property int textMedium: 14
    readonly property int textLarge: 15
    readonly property int textTitle: 16
    readonly property int textHeading: 17
    readonly property int textDisplay: 18

    // Control sizes.
    readonly property int buttonHeight: 48
    readonly property int inputHeight: 48
    readonly property int iconSize: 22
    readonly property int touchTarget: 44
    readonly property int barHeight: 56
    readonly property int drawerWidth: 320
    readonly property int badgeSize: 20
    readonly property int avatarSize: 96
    readonly property int tileImage: 44
}

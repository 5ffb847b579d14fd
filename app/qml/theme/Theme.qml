pragma Singleton
import QtQuick
import Orvanta

// Every colour, text size, radius and spacing step the screens use, and the sizes several
// components share. A size only one component uses is a property of that component.
QtObject {
    id: theme

    // The shop's colours, from start-up. Config keeps the first colour it reads for the whole
    // run and this singleton is made with the shell, before the splash has the start-up data,
    // so each waits until the data hold its entry; the brand's colour stands in for the main one.
    readonly property color main: "main_color" in HomeController.colors ? Config.mainColor : Config.fallbackMainColor
    readonly property color sec: "sec_color" in HomeController.colors ? Config.secColor : theme.black
    readonly property color buttonBg: "btn_color" in HomeController.colors ? Config.bgButton : theme.black
    readonly property color dark: Config.darkColor
    readonly property color gray: Config.grayColor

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
    readonly property color success: "#2E9E5B"     // totals to pay, confirmations, switches on
    readonly property color star: "#FFB300"
    readonly property color shadow: "#14000000"
    readonly property color screen: "#F7F8FA"          // default screen background
    readonly property color panel: "#F6F7F9"           // boxes inside a page: specification tables, reviews
    readonly property color replyBox: "#F3F4F6"        // the shop's reply under a review
    readonly property color cardBorder: "#ECEEF1"      // outlines of cards and list grids
    readonly property color barLine: "#E6E7EA"         // line above the product page's cart bar
    readonly property color columnLine: "#E3E6EA"      // line between columns of a custom list
    readonly property color pictureBackdrop: "#E4E7EB" // behind slides and tiles while they load
    readonly property color tileBackdrop: "#EDEFF2"    // round menu tiles
    readonly property color imageBackdrop: "#EEF0F3"   // network images while they load
    readonly property color postBackdrop: "#D9DCE1"    // post pictures while they load
    readonly property color indicatorIdle: "#D5D8DD"   // the idle bar of a section title
    readonly property color pictureShade: "#B3000000"  // dark end of the shade under text on a picture
    readonly property color shimmerEdge: "#00FFFFFF"   // transparent end of the loading shimmer
    readonly property color hintBubble: "#323232"      // the back-to-leave snackbar
    readonly property color offlineBar: "#3C4043"      // the notice over the shop as last seen
    readonly property color offlineAction: "#FFD54F"   // its button, readable on the bar
    readonly property color offerBox: "#FDECEF"        // countdown boxes on offer cards
    readonly property color errorText: "#D32F2F"       // a form field's error
    readonly property color inStock: "#2E9E5B"
    readonly property color snackError: "#FF5252"
    readonly property color snackSuccess: "#2E7D32"
    readonly property color chat: "#00BCD4"            // the chat button and its page
    readonly property color ink: "#292D32"             // icons drawn by the icon provider on white
    readonly property color dotCurrent: Qt.rgba(0, 0, 0, 0.6)       // carousel page dots
    readonly property color dotCurrentStrong: Qt.rgba(0, 0, 0, 0.65)
    readonly property color dotIdle: Qt.rgba(0.5, 0.5, 0.5, 0.3)
    readonly property color dotOnPicture: Qt.rgba(1, 1, 1, 0.7)
    readonly property color staffBubble: "#607D8B"  // the shop's side of a ticket conversation

    // Spacing: a 4 px grid unit and the steps on it. A distance between two steps is written
    // as a multiple of the unit (`Theme.unit * 5`), never as a number of its own.
    readonly property int unit: 4
    component Spacing: QtObject {
        readonly property int xxs: 2
        readonly property int xs: 4
        readonly property int s: 8
        readonly property int m: 12
        readonly property int l: 16
        readonly property int xl: 24
        readonly property int xxl: 32
    }
    readonly property Spacing space: Spacing {}

    // Corner radii.
    readonly property int radiusTiny: 2
    readonly property int radiusSmall: 4
    readonly property int radiusBadge: 5
    readonly property int radius: 8
    readonly property int radiusBar: 9        // skeleton bars
    readonly property int radiusMedium: 10
    readonly property int radiusLarge: 12
    readonly property int radiusPicture: 14   // slides and product pictures
    readonly property int radiusSheet: 16
    readonly property int radiusRound: 20     // bottom sheet tops, round buttons
    readonly property int radiusBubble: 15

    // Text sizes.
    readonly property int textTiny: 11
    readonly property int textSmall: 12
    readonly property int textBody: 13
    readonly property int textMedium: 14
    readonly property int textLarge: 15
    readonly property int textTitle: 16
    readonly property int textHeading: 17
    readonly property int textDisplay: 18

    // Icon sizes.
    readonly property int iconTiny: 16
    readonly property int iconSmall: 18
    readonly property int iconSize: 22
    readonly property int iconLarge: 24

    // Control sizes.
    readonly property int buttonHeight: 48
    readonly property int inputHeight: 48
    readonly property int touchTarget: 44
    readonly property int rowHeight: 52           // tappable rows and panel headers
    readonly property int appBarHeight: 64
    readonly property int titleBarHeight: 56
    readonly property int cartBarHeight: 76       // the product page's cart bar, the review form's footer
    readonly property int fabSize: 56
    // Room below a tab's last row, so it scrolls clear of the floating chat button.
    readonly property int fabClearance: fabSize + space.l
    readonly property int badgeSize: 18
    readonly property int badgeHeight: 20
    readonly property int progressHeight: 3
    readonly property int dotSize: 8              // carousel page dots

    // Card and section sizes.
    readonly property int previewWidth: 360       // width a card takes before its parent sizes it
    readonly property int productCardWidth: 150
    readonly property int gridCellInset: 25
    readonly property int postCardWidth: 240

    readonly property int avatar: 72

    // Lines: separators, and a focused field's underline.
    readonly property int lineThin: 1
    readonly property int lineFocus: 2

    // The window's size before the platform gives it one.
    readonly property int windowWidth: 400
    readonly property int windowHeight: 820
}

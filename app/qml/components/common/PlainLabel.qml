import QtQuick
import QtQuick.Controls

// Words from the shop or from people, shown as written: tags in them are never read as markup,
// so a review cannot pull a picture or a link into the page. Bodies that went through the
// sanitizer use RichHtmlText instead.
Label {
    textFormat: Text.PlainText
}

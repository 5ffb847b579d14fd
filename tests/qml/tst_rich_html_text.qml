import QtQuick
import QtTest
import Orvanta

// Server bodies the plain text engine cannot lay out: the view must still show them.
TestCase {
    id: testCase
    name: "RichHtmlText"
    when: windowShown
    visible: true
    width: 360
    height: 600

    Component {
        id: maker
        RichHtmlText { width: 320 }
    }

    function test_picturesWithOnlyAWidthLayOut_data() {
        const table = "<table width=\"100%\"><tr><td width=\"33%\">x<img%2 width=\"40\"></td></tr></table>"
        const body = "<p><img%1 width=\"320\"></p>" + table
        return [
            { tag: "no address", html: body.arg("").arg("") },
            // Refused at once: the view lays the text out while the pictures fail.
            { tag: "pictures that fail", html: body.arg(" src=\"http://127.0.0.1:1/a.png\"").arg(" src=\"http://127.0.0.1:1/b.png\"") },
            { tag: "right to left, styled", html: "<html><head><style>p { line-height: 240%; } td { padding: 4px; }</style></head>"
                  + "<body><div dir=\"rtl\">" + body.arg("").arg("") + "</div></body></html>" },
        ]
    }
    function test_picturesWithOnlyAWidthLayOut(data) {
        const view = createTemporaryObject(maker, testCase, { text: data.html })
        verify(view.implicitHeight > 0 && isFinite(view.implicitHeight))
        waitForRendering(view)
        verify(view.contentHeight > 0 && isFinite(view.contentHeight))
    }
}

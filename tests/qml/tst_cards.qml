import QtQuick
import QtTest
import Orvanta

TestCase {
    id: testCase
    name: "Cards"
    when: windowShown
    visible: true
    width: 400
    height: 600

    Component {
        id: tile
        ProductCard { width: 150 }
    }
    Component {
        id: row
        ProductRow { width: 400 }
    }
    Component {
        id: list1
        ProductGridSection { width: 400 }
    }
    Component {
        id: slider
        SliderSection { width: 400 }
    }
    Component {
        id: image
        NetworkImage { width: 50; height: 50 }
    }

    // A card as the shop's entry reads, through the reader the lists use.
    function product(extra) {
        const p = { id: 7, img: "", title: "Lamp", variable: false, discount: "0", sell_price: "120,000",
                    dis_price: "0", is_in_stock: true, stock_s: "outofstock" }
        return cards.card(Object.assign(p, extra))
    }

    function test_stockLabelsPerCard() {
        // The row shows one label, the tile both.
        const r = createTemporaryObject(row, testCase, { product: product({}) })
        compare(findChild(r, "stockLabels").labels, ["in_stock"])
        const t = createTemporaryObject(tile, testCase, { product: product({}) })
        compare(findChild(t, "stockLabels").labels, ["in_stock", "o_stock"])
    }

    function test_priceBlock_data() {
        return [
            { tag: "number with currency", price: "120,000", discount: "0", old: "0", currency: true, badge: false, oldShown: false },
            { tag: "a word without currency", price: "Call us", discount: "0", old: "0", currency: false, badge: false, oldShown: false },
            { tag: "discounted", price: "90,000", discount: "25", old: "120,000", currency: true, badge: true, oldShown: true },
        ]
    }
    function test_priceBlock(data) {
        const t = createTemporaryObject(tile, testCase,
                                        { product: product({ sell_price: data.price, discount: data.discount, dis_price: data.old }) })
        const block = findChild(t, "priceBlock")
        verify(block.visible)
        compare(findChild(block, "sellPrice").text, data.price)
        compare(findChild(block, "currency").visible, data.currency)
        compare(findChild(block, "discountBadge").visible, data.badge)
        compare(findChild(block, "oldPrice").visible, data.oldShown)
    }

    function test_placeholderByAddressLength() {
        const tooShort = createTemporaryObject(image, testCase, { source: "12345678" })
        verify(!tooShort.hasPicture)
        const eight = createTemporaryObject(image, testCase, { source: "http://1" })
        verify(!eight.hasPicture)
        const nine = createTemporaryObject(image, testCase, { source: "http://12" })
        verify(nine.hasPicture)
        // Long enough, but the image loader would read it from the disk.
        const local = createTemporaryObject(image, testCase, { source: "file:///etc/hostname" })
        verify(!local.hasPicture)
    }

    function test_pictureAskedOnceItsWidthIsKnown() {
        const img = createTemporaryObject(image, testCase, { source: "http://shop.test/a.png", width: 0 })
        const picture = findChild(img, "picture")
        compare(picture.source.toString(), "")
        img.width = 180
        compare(picture.source.toString(), "http://shop.test/a.png")
        compare(picture.sourceSize.width, 384)
        // A width that settles by a few pixels keeps the size asked for.
        img.width = 186
        compare(picture.sourceSize.width, 384)
    }

    function test_viewAllOnlyForACategory() {
        const none = createTemporaryObject(list1, testCase, { strip: cards.strip({ title: "Best", cat_id: "0", products: [] }) })
        verify(!findChild(none, "viewAll").visible)
        const some = createTemporaryObject(list1, testCase, { strip: cards.strip({ title: "Best", cat_id: "20", products: [] }) })
        verify(findChild(some, "viewAll").visible)
        const depth = Navigator.depth
        mouseClick(findChild(some, "viewAll"))
        compare(Navigator.depth, depth + 1)
    }

    function test_tapOpensTheProduct() {
        const t = createTemporaryObject(tile, testCase, { product: product({ id: 31 }) })
        const depth = Navigator.depth
        mouseClick(t)
        compare(Navigator.depth, depth + 1)
    }

    function test_sliderDotsOnePerSlide_data() {
        return [{ tag: "none", slides: 0 }, { tag: "one", slides: 1 }, { tag: "three", slides: 3 }]
    }
    function test_sliderDotsOnePerSlide(data) {
        const slides = []
        for (let i = 0; i < data.slides; ++i)
            slides.push({ img: "", type: "", value: "" })
        const s = createTemporaryObject(slider, testCase, { slides: slides })
        compare(s.visible, data.slides > 0)
        const dots = findChild(s, "dots")
        compare(dots.visible, data.slides > 0)
        // The row holds its dots and the repeater that made them.
        compare(dots.children.length - 1, data.slides)
    }
}

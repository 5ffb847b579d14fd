import QtQuick
import QtTest
import Orvanta

TestCase {
    id: testCase
    name: "Countdown"
    when: windowShown
    visible: true
    width: 300
    height: 100

    Component {
        id: maker
        Countdown {}
    }

    // The card reads the offer's `date` into seconds (tst_product_cards).
    function test_startsFromSeconds_data() {
        return [
            { tag: "1 h 30 min", seconds: 5400, parts: ["01", "30", "00"] },
            { tag: "days run into the hours", seconds: 2 * 86400 + 3 * 3600 + 245, parts: ["51", "04", "05"] },
        ]
    }
    function test_startsFromSeconds(data) {
        const countdown = createTemporaryObject(maker, testCase, { seconds: data.seconds })
        compare(countdown.startSeconds, data.seconds)
        verify(countdown.visible)
        // It may already have ticked once.
        verify(countdown.remaining === data.seconds || countdown.remaining === data.seconds - 1)
        if (countdown.remaining === data.seconds) {
            compare(countdown.parts, data.parts)
        }
    }

    function test_noOfferShowsNothing() {
        const countdown = createTemporaryObject(maker, testCase, {})
        compare(countdown.startSeconds, -1)
        verify(!countdown.visible)
    }

    function test_runsDownToZeroAndFinishes() {
        const countdown = createTemporaryObject(maker, testCase, { seconds: 2 })
        const spy = createTemporaryObject(spyMaker, testCase, { target: countdown })
        compare(countdown.parts, ["00", "00", "02"])
        tryCompare(countdown, "remaining", 1, 2000)
        compare(countdown.parts, ["00", "00", "01"])
        spy.wait(2000)
        compare(countdown.remaining, 0)
        compare(countdown.parts, ["00", "00", "00"])
        compare(spy.count, 1)
    }

    // Ticking slides the digits; another offer's time (a reused listing card) is shown at once.
    function test_aNewTimeJumpsWhereATickSlides() {
        const countdown = createTemporaryObject(maker, testCase, { seconds: 3630 })
        const digit = findChild(countdown, "lastDigit")
        verify(digit)
        tryVerify(() => digit.sliding, 2000)
        tryVerify(() => !digit.sliding, 1000)
        countdown.seconds = 7247
        verify(!digit.sliding)
        compare(digit.shown, "7")
    }

    Component {
        id: offerMaker
        OfferCountdown {}
    }

    // A product page is made before its product arrives: the offer's time comes later and the
    // countdown must start from it, not end the offer at zero.
    function test_offerStartsWhenItsTimeArrives() {
        const offer = createTemporaryObject(offerMaker, testCase, {})
        const spy = createTemporaryObject(spyMaker, testCase, { target: offer })
        wait(50)
        compare(spy.count, 0)
        offer.seconds = 150 * 86400 + 3661
        verify(offer.remaining === offer.seconds || offer.remaining === offer.seconds - 1)
        compare(offer.parts[0], "150")
        // And it runs.
        tryVerify(() => offer.remaining < offer.seconds, 2500)
        compare(spy.count, 0)
    }

    function test_offerAtZeroEnds() {
        const offer = createTemporaryObject(offerMaker, testCase, {})
        const spy = createTemporaryObject(spyMaker, testCase, { target: offer })
        offer.seconds = 0
        compare(spy.count, 1)
    }

    Component {
        id: spyMaker
        SignalSpy { signalName: "finished" }
    }
}

import QtQuick
import QtTest
import Orvanta

TestCase {
    id: testCase
    name: "Carousel"
    when: windowShown
    visible: true
    width: 300
    height: 200

    Component {
        id: maker
        Carousel {
            width: 300
            height: 180
            model: [1, 2, 3]
            interval: 40
            animationDuration: 10
            delegate: Rectangle {
                width: 270
                height: 180
            }
        }
    }

    SignalSpy {
        id: turns
        signalName: "currentIndexChanged"
    }

    function cleanup() {
        screenReader.setActive(false)
    }

    function test_turnsBySelf() {
        turns.target = createTemporaryObject(maker, testCase)
        turns.clear()
        turns.wait(2000)
    }

    // A reader cannot follow a page that slides away while it reads.
    function test_holdsStillForScreenReader() {
        turns.target = createTemporaryObject(maker, testCase)
        turns.wait(2000)
        screenReader.setActive(true)
        wait(100) // a turn under way ends
        turns.clear()
        wait(400)
        compare(turns.count, 0)
        screenReader.setActive(false)
        turns.wait(2000)
    }
}

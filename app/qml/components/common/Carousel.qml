pragma ComponentBehavior: Bound
import QtQuick
import Orvanta

// Pages that wrap around endlessly, each `pageFraction` of the width, the centre page full
// size and its neighbours shrunk by `enlargeFactor`. It turns by itself every `interval`
// milliseconds, and waits while touched and again after a manual turn. It holds still while a
// screen reader listens.
Item {
    id: root

    readonly property int carouselHeight: 180

    // A list of values or a list model.
    property var model: []
    property Component delegate
    property real pageFraction: 0.9
    property real enlargeFactor: 0.18
    property int interval: 3000
    property int animationDuration: 800
    property bool autoPlay: true
    readonly property int count: Array.isArray(model) ? model.length : view.count
    readonly property int currentIndex: count > 0 ? view.currentIndex : -1
    readonly property real pageWidth: width * pageFraction

    function animateTo(index: int): void {
        if (count === 0 || index === view.currentIndex) {
            return
        }
        // The shorter way round; offset runs opposite to the index.
        let steps = index - view.currentIndex
        if (steps > count / 2) {
            steps -= count
        } else if (steps < -count / 2) {
            steps += count
        }
        turn.from = view.offset
        turn.to = view.offset - steps
        turn.restart()
        player.restart()
    }

    // The scale of a page whose centre is at `centerX`: full size in the middle, shrinking by
    // the enlarge factor over one page width to either side.
    function pageScale(centerX: real): real {
        const away = Math.min(1, Math.abs(centerX - width / 2) / Math.max(1, pageWidth))
        return 1 - enlargeFactor * away
    }

    function next(): void {
        if (count > 1) {
            turn.from = view.offset
            turn.to = view.offset - 1
            turn.restart()
        }
    }

    implicitHeight: root.carouselHeight

    PathView {
        id: view
        anchors.fill: parent
        model: root.model
        delegate: root.delegate
        clip: true
        pathItemCount: Math.min(root.count, 3)
        preferredHighlightBegin: 0.5
        preferredHighlightEnd: 0.5
        highlightRangeMode: PathView.StrictlyEnforceRange
        snapMode: PathView.SnapOneItem
        highlightMoveDuration: root.animationDuration
        interactive: root.count > 1
        onMovementStarted: player.stop()
        onMovementEnded: player.restart()
        onDragStarted: turn.stop()

        readonly property real span: root.pageWidth * Math.max(1, pathItemCount)

        path: Path {
            startX: view.width / 2 - view.span / 2
            startY: view.height / 2
            PathLine { x: view.width / 2 + view.span / 2; y: view.height / 2 }
        }

        // Watches the finger without taking the tap from the pages.
        PointHandler {
            onActiveChanged: active ? player.stop() : player.restart()
        }
    }

    NumberAnimation {
        id: turn
        target: view
        property: "offset"
        duration: root.animationDuration
        easing.type: Easing.BezierSpline
        // Fast out, slow in.
        easing.bezierCurve: [0.4, 0.0, 0.2, 1.0, 1.0, 1.0]
    }

    // Off screen or under another screen it does not turn.
    OnScreen {
        id: seen
        target: root
    }

    AssistiveTech {
        id: reader
    }

    Timer {
        id: player
        interval: root.interval
        repeat: true
        running: root.autoPlay && root.count > 1 && seen.shown && !reader.active
        onTriggered: root.next()
    }
}

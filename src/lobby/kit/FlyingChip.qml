import QtQuick

// One of ChipFlight's pooled chips. It moves without running any script, so that hundreds can fly at once.
Chip {
    id: chip

    property string tag
    property bool stay
    // Counts the times it went back to the pool, which ends whatever was planned for it.
    property int trip
    readonly property alias flying: flight.running

    signal landed

    // `to` is where its centre ends. A chip that is not yet showing appears when its delay is over.
    function fly(to, ms, delayMs, lingerMs = 0) {
        flight.stop()
        linger.duration = lingerMs
        delay.duration = Math.max(0, delayMs)
        across.to = to.x - width / 2
        down.to = to.y - height / 2
        across.duration = down.duration = Math.max(1, ms)
        growth.duration = Math.min(400, across.duration)
        flight.start()
    }

    function hold() {
        flight.stop()
    }

    function putAway() {
        hold()
        visible = false
        ++trip
    }

    visible: false

    SequentialAnimation {
        id: flight
        onFinished: chip.landed()

        PauseAnimation { id: delay }
        PropertyAction { target: chip; property: "visible"; value: true }
        ParallelAnimation {
            NumberAnimation { id: across; target: chip; property: "x"; easing.type: Easing.OutCubic }
            NumberAnimation { id: growth; target: chip; property: "scale"; to: 1; easing.type: Easing.OutQuad }
            NumberAnimation { id: down; target: chip; property: "y"; easing.type: Easing.OutCubic }
        }
        PauseAnimation { id: linger }
        PropertyAction { target: chip; property: "visible"; value: linger.duration === 0 }
    }
}

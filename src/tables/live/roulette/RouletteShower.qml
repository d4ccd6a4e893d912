pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Kit

// A fountain of coins for a win.
Item {
    id: shower

    property real time

    function play() {
        flow.restart()
    }

    function stop() {
        flow.stop()
    }

    x: 960
    y: 300
    visible: flow.running

    NumberAnimation { id: flow; target: shower; property: "time"; from: 0; to: 1.6; duration: 1600 }
    Repeater {
        model: 36

        Art {
            readonly property real speedX: Theme.between(-520, 520)
            readonly property real speedY: Theme.between(-760, -120)

            x: speedX * shower.time - width / 2
            y: (speedY + 760 * shower.time) * shower.time
            width: 52
            height: width
            rotation: speedX * shower.time
            name: "coin"
        }
    }
}

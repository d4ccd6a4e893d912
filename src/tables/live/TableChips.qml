import QtQuick
import Cardroom.Kit

// The chips of a betting table, live or practice. All of them can be shaken together.
ChipFlight {
    id: chips

    property real strength

    function shake() {
        shaking.restart()
    }

    anchors.fill: parent
    chipSize: 54
    transform: Translate { x: chips.strength * Math.sin(30 * chips.strength) }

    NumberAnimation on strength { id: shaking; running: false; from: 5; to: 0; duration: 6000 }
}

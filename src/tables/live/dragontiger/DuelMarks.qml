pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Kit

// A board of history beads, twenty to a row.
Well {
    id: board

    property var sides: []
    property int beadSize: 55

    width: beads.width + 20
    height: beads.height + 20

    Grid {
        id: beads
        anchors.centerIn: parent
        columns: Math.min(20, board.sides.length)
        spacing: 4

        Repeater {
            model: board.sides.length

            DuelMark { required property int index; width: board.beadSize; side: board.sides[index] }
        }
    }
}

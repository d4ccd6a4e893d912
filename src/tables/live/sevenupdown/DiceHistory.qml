pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Kit
import Cardroom.Native

// The totals of the last ten rounds in the colours of their sides. The newest is last, and ringed.
Well {
    id: board

    // Newest first, and the side that each won; -1 for none.
    property var totals: []
    property var sides: []

    width: 390
    height: 200

    Heading { x: 22; y: 6; text: "Last rounds"; font.pixelSize: Theme.smallSize }
    Grid {
        x: 20
        y: 52
        columns: 5
        spacing: 10

        Repeater {
            model: 10

            RoundedBox {
                id: slot

                required property int index
                readonly property int total: board.totals[9 - index] ?? 0
                readonly property int side: board.sides[9 - index] ?? -1
                readonly property bool filled: side >= 0

                width: 62
                height: 62
                radius: 16
                color: filled ? DiceSides.tintOf(side) : "#1affffff"
                border { width: filled && index === 9 ? 4 : 0; color: Theme.goldLight }

                Label { objectName: "total" + slot.index; anchors.centerIn: parent; text: slot.filled ? slot.total : ""; font.weight: Font.Black }
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Kit
import Cardroom.Native

// The last twenty numbers, the newest in the last slot.
Grid {
    id: history

    required property RouletteLayout layout
    // Newest first.
    property var winners: []
    property int slotSize: 52

    columns: 10
    spacing: 6

    Repeater {
        model: 20

        RoundedBox {
            id: slot

            required property int index
            readonly property var number: history.winners[19 - index]
            readonly property bool filled: number !== undefined
            readonly property bool newest: filled && index === 19

            width: history.slotSize
            height: width
            radius: width / 2
            color: filled ? history.layout.colourOf(number) : Theme.night
            opacity: filled ? 1 : 0.27
            border { width: newest ? 4 : 2; color: newest ? Theme.goldLight : Theme.hairline }

            Label {
                objectName: "history" + slot.index
                anchors.centerIn: parent
                text: slot.number ?? ""
                font { pixelSize: history.slotSize / 2; weight: Font.Black }
            }
        }
    }
}

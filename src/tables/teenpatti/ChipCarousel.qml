import QtQuick
import Cardroom.Kit

// Picks the look of the player's chips, with the neighbouring looks on either side.
Row {
    id: carousel

    property int position
    readonly property var values: [10, 50, 100, 500, 1000]

    signal previous
    signal next

    spacing: 4

    IconButton { objectName: "prevCoin"; icon: "back"; scale: 0.7; enabled: carousel.position > 0; onClicked: carousel.previous() }
    Repeater {
        model: [-1, 0, 1]
        Chip {
            required property int modelData
            readonly property var shown: carousel.values[carousel.position + modelData]

            anchors.verticalCenter: parent.verticalCenter
            width: modelData === 0 ? 76 : 46
            value: shown ?? 0
            opacity: shown === undefined ? 0 : modelData === 0 ? 1 : 0.5
        }
    }
    IconButton { objectName: "nextCoin"; icon: "next"; scale: 0.7; enabled: carousel.position < carousel.values.length - 1; onClicked: carousel.next() }
}

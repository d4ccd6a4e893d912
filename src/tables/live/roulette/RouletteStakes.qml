import QtQuick
import Cardroom.Kit
import Cardroom.Native

// The player's own stake under each heap of their chips. It tells their chips from other people's, and shows
// what a doubled chip stands for.
Repeater {
    id: tags

    required property RouletteLayout layout
    // By area.
    property var stakes: []

    model: stakes.map((stake, area) => ({ stake, area })).filter(each => each.stake > 0)

    RoundedBox {
        required property var modelData
        readonly property point spot: tags.layout.anchorOf(modelData.area)

        x: spot.x - width / 2
        y: spot.y + 17
        width: amount.width + 20
        height: 28
        radius: 14
        color: Theme.goldLight
        border { width: 2; color: Theme.goldDark }

        Label {
            id: amount
            objectName: "stake" + parent.modelData.area
            anchors.centerIn: parent
            text: parent.modelData.stake
            color: Theme.textOnGold
            font { pixelSize: Theme.tinySize; weight: Font.Black }
        }
    }
}

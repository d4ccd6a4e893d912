pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Kit
import Cardroom.Native

// The player's own stake under each heap of their chips. It tells their chips from other people's, and shows
// what a doubled chip stands for. The amounts lie over all the tags together, so that they are drawn in one
// batch and not one each.
Item {
    id: tags

    required property RouletteLayout layout
    // By area.
    property var stakes: []

    readonly property var shown: stakes.map((stake, area) => ({ stake, area })).filter(each => each.stake > 0)

    function spotOf(area) {
        const anchor = layout.anchorOf(area)
        return Qt.point(anchor.x, anchor.y + 17 + 14)
    }

    Repeater {
        model: tags.shown

        RoundedBox {
            id: tag

            required property var modelData
            readonly property point spot: tags.spotOf(modelData.area)

            x: spot.x - width / 2
            y: spot.y - height / 2
            width: metrics.advanceWidth + 20
            height: 28
            radius: 14
            color: Theme.goldLight
            border { width: 2; color: Theme.goldDark }

            TextMetrics {
                id: metrics
                font { family: Theme.bodyFont; pixelSize: Theme.tinySize; weight: Font.Black }
                text: tag.modelData.stake
            }
        }
    }
    Repeater {
        model: tags.shown

        Label {
            required property var modelData
            readonly property point spot: tags.spotOf(modelData.area)

            objectName: "stake" + modelData.area
            x: spot.x - width / 2
            y: spot.y - height / 2
            text: modelData.stake
            color: Theme.textOnGold
            font { pixelSize: Theme.tinySize; weight: Font.Black }
        }
    }
}

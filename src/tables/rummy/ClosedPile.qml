import QtQuick
import Cardroom.Tables
import Cardroom.Kit

// The face-down pile, which thins as it is drawn from.
PileSpot {
    id: pile

    property RummyTable controller
    readonly property int layers: Math.ceil(controller.closedCount / 26)

    caption: "Closed" + (layers > 0 ? " · " + controller.closedCount : "")
    onTapped: controller.GetCardFromTableBtn(false)

    Repeater {
        model: pile.layers

        PlayingCard {
            required property int index

            x: -3 * index
            y: -3 * index
            faceUp: false
            highlighted: index === 0 && pile.controller.mayDraw
        }
    }
}

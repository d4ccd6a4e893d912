import QtQuick
import Cardroom.Tables
import Cardroom.Kit

// A seat, with the backs of its cards beside it when it is another player's.
Seat {
    id: seat

    property RummyTable controller
    property int number
    property var player
    // Undefined for a seat that this round does not use.
    readonly property var standing: controller.seatStates[number]

    occupant: standing ? player : null
    active: standing?.active ?? false
    progress: active ? controller.turnLeft : 1
    dimmed: standing?.packed ?? false
    winner: controller.bannerShown && controller.banner.seat === number
    caption: dimmed ? "Packed" : controller.pot > 0 && !standing?.dealtIn ? "Next deal" : ""
    onWinnerChanged: if (winner) pop(controller.banner.pot)

    Repeater {
        model: seat.number > 0 && seat.standing?.dealtIn ? 5 : 0

        PlayingCard {
            required property int index

            x: 200 + 5 * index
            y: 32
            width: 62
            faceUp: false
            dimmed: seat.dimmed
            transformOrigin: Item.Bottom
            rotation: 11 * (index - 2)
        }
    }
}

import QtQuick
import Cardroom.Kit
import Cardroom.Tables

// The board of every Seven Up Down table: the dice and the dealer's tray over the three sides.
Item {
    id: board

    required property RoundTable controller
    required property Dice dice
    // The side that is lit.
    property int winSide: -1
    property alias pots: sides.pots
    property alias stakePrefix: sides.stakePrefix
    readonly property alias areas: sides.areas
    readonly property alias dealer: heap

    anchors.fill: parent

    DiceCup { x: (parent.width - width) / 2; y: 22; dice: board.dice }
    Well {
        x: 1050
        y: 22
        width: 390
        height: 200

        Heading { x: 22; y: 6; text: "Dealer"; font.pixelSize: Theme.smallSize }
        Item {
            id: heap
            anchors { fill: parent; margins: 14; topMargin: 46 }

            Repeater {
                model: 30

                Chip {
                    required property int index
                    readonly property int stack: Math.floor(index / 6)

                    x: 8 + 70 * stack
                    y: 56 - 8 * (index % 6)
                    width: 64
                    value: [10, 50, 100, 500, 1000][stack]
                }
            }
        }
    }
    ThreeSides {
        id: sides
        enabled: board.controller.bettingOpen && board.controller.chips.length > 0
        sides: DiceSides.areas
        stakes: board.controller.stakes
        winner: board.winSide
        onClicked: side => board.controller.placeBet(side)
    }
}

import QtQuick
import Cardroom.Tables

// The board of both Dragon vs Tiger tables: the two cards over the three sides.
Item {
    id: board

    required property RoundTable controller
    // Tiger's card and Dragon's, and the side that is lit.
    property var faces: []
    property int winSide: -1
    // What a stake comes back as, by side.
    property var odds
    property alias turnMs: duel.turnMs
    property alias pots: sides.pots
    property alias stakePrefix: sides.stakePrefix
    readonly property alias areas: sides.areas

    anchors.fill: parent

    Duel {
        id: duel
        x: (parent.width - width) / 2
        y: 22
        tigerCard: board.faces[0] ?? ""
        dragonCard: board.faces[1] ?? ""
        winner: board.winSide
    }
    ThreeSides {
        id: sides
        enabled: board.controller.bettingOpen
        sides: DuelSides.names.map((name, side) => ({
            side: side, name: "bet" + name, title: name, odds: "Pays " + board.odds[side] + "×",
            tint: DuelSides.colors[side], watermark: DuelSides.emblems[side], caption: side === DuelSides.tie ? "=" : ""
        }))
        stakes: board.controller.stakes
        winner: board.winSide
        onClicked: side => board.controller.placeBet(side)
    }
}

import QtQuick
import Cardroom.Tables

// The live Seven Up Down table.
LiveFrame {
    id: view

    readonly property MultUDController table: controller as MultUDController

    title: "Seven Up Down"
    areas: board.areas
    finalCountdown: true
    repeatable: false
    payoutStaggerMs: 25
    pickChip: t => view.table.SelectChip(t)

    DiceBoard { id: board; controller: view.table; dice: view.table.dice; winSide: view.table.winSide; pots: view.table.pots }
    DiceHistory { y: 22; totals: view.table.winners; sides: view.table.historySides }
    Connections {
        target: view.table

        function onChipsGathered() {
            view.chips.gather("", board.dealer, 500)
        }
        function onPrizeSent(seat) {
            view.showMovingCoins(view.chips.centreOf(board.dealer), view.seatPoint(seat), 10)
        }
    }
}

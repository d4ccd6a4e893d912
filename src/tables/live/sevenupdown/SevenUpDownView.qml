import QtQuick

// The live Seven Up Down table.
LiveFrame {
    id: view

    title: "Seven Up Down"
    areas: board.areas
    finalCountdown: true
    repeatable: false
    payoutStaggerMs: 25
    pickChip: t => controller.SelectChip(t)

    DiceBoard { id: board; controller: view.controller; pots: view.controller.pots }
    DiceHistory { y: 22; totals: view.controller.winners; sides: view.controller.historySides }
    Connections {
        target: view.controller

        function onChipsGathered() {
            view.chips.gather("", board.dealer, 500)
        }
        function onPrizeSent(seat) {
            view.showMovingCoins(view.chips.centreOf(board.dealer), view.seatPoint(seat), 10)
        }
    }
}

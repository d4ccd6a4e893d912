import QtQuick
import Cardroom.Kit
import Cardroom.Tables

// The live Andar Bahar table.
LiveFrame {
    id: view

    readonly property MultiABController table: controller as MultiABController

    title: "Andar Bahar"
    areas: [andar, bahar]

    component Side: BetArea {
        property int side
        property MultiABController table

        y: 224
        width: 710
        height: 330
        enabled: table.bettingOpen
        odds: "Pays 2×"
        pot: table.pots[side]
        stake: table.stakes[side] || ""
        winner: table.winner === side
    }

    AndarBaharDeal { cards: view.table.cards; winner: view.table.winner }
    Side { id: andar; objectName: "andar"; table: view.table; side: 0; title: "Andar"; onClicked: table.OnBetAndar() }
    Side { id: bahar; objectName: "bahar"; table: view.table; side: 1; x: 730; title: "Bahar"; tint: Theme.red; onClicked: table.OnBetBahar() }
    AndarBaharHistory { y: 570; controller: view.table }
}

pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Kit
import Cardroom.Lobby
import Cardroom.Tables

// The Andar Bahar practice table.
Item {
    id: view

    required property ABController controller

    function seatAt(seat: int): Seat {
        return seats.itemAt(seat) as Seat
    }

    LiveFelt {}
    AndarBaharDeal { x: 240; y: 230; cards: view.controller.cards; winner: view.controller.winner }
    Repeater {
        id: sides
        model: ["Andar", "Bahar"]

        BetArea {
            required property string modelData
            required property int index

            objectName: modelData.toLowerCase()
            x: 240 + 730 * index
            y: 480
            width: 710
            height: 420
            enabled: view.controller.sidesOpen
            title: modelData
            odds: "Pays 2×"
            tint: index === 0 ? Theme.blue : Theme.red
            stake: view.controller.stakes[index] || ""
            winner: view.controller.winner === index
            onClicked: index === 0 ? view.controller.OnBetAndar() : view.controller.OnBetBahar()
        }
    }
    WoodBar {
        atTop: false
        height: 144

        CoinSelectAnimation {
            anchors.centerIn: parent
            values: view.controller.chips
            selectedcoin: view.controller.selectedChip
            onPicked: index => view.controller.SetCoin(index + 1)
        }
    }
    Repeater {
        id: seats
        model: [Qt.point(14, 724), Qt.point(1706, 610), Qt.point(1706, 300), Qt.point(14, 204), Qt.point(14, 464)]

        Seat {
            required property point modelData
            required property int index

            objectName: "seat" + index
            x: modelData.x
            y: modelData.y
            occupant: index > 0 ? view.controller.bots[index - 1] : { present: true, bot: false, name: Scene.session.name || "You", avatar: Scene.session.avatar }
            caption: index > 0 ? "" : view.controller.userMoneyText
        }
    }
    RoundBoard { clock: view.controller.clock; text: view.controller.alertText; textScale: notice.visible ? notice.scale : 1 }
    ChipFlight { id: flight; objectName: "chipFlight"; anchors.fill: parent; chipSize: 64 }
    WaitNotice { id: notice; y: 650; visible: view.controller.flashing }
    TableBar { controller: view.controller; title: "Andar Bahar practice"; note: "No coins at stake" }

    Connections {
        target: view.controller

        function onChipThrown(seat, side, value) {
            view.seatAt(seat).bump()
            flight.launch({
                from: flight.centreOf(seats.itemAt(seat)), to: flight.randomPointIn((sides.itemAt(side) as BetArea).landing),
                value: value, ms: 1000, decoration: seat > 0, stay: true
            })
        }
        function onCleared() {
            flight.clear()
        }
    }
}

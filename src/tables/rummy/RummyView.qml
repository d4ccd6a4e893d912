import QtQuick
import Cardroom.Kit
import Cardroom.Tables

// Both Rummy tables: the others along the top, the piles in the middle, the hand and its controls below.
Item {
    id: table

    required property RummyTable controller
    readonly property int others: controller.seats.players.filter((player, seat) => seat > 0 && player.present && controller.seatStates[seat]).length
    readonly property var seatSpots: [Qt.point(24, 890)].concat([0, 1, 2].map(other => Qt.point(830 + 480 * (other - (others - 1) / 2), 122)))

    function cardSpotOf(seat) {
        return Qt.point(seatSpots[seat].x + 240, seatSpots[seat].y + 76)
    }

    TableTop { x: 14; y: 196; width: 1892; height: 750; radius: 250 }
    Repeater {
        model: table.controller.seats.players

        RummySeat {
            required property int index
            required property var modelData

            objectName: "seat" + index
            x: table.seatSpots[index].x
            y: table.seatSpots[index].y
            controller: table.controller
            number: index
            player: modelData
        }
    }
    StatusBoard { x: 270; y: 350; controller: table.controller }
    ClosedPile { id: closedPile; objectName: "closedPile"; x: 785; y: 316; controller: table.controller }
    OpenPile { id: openPile; objectName: "openPile"; x: 995; y: 316; controller: table.controller; awaitsDrop: hand.overDropZone }
    PotPlate { x: 1290; y: 350; amount: table.controller.pot }
    FlyingCards { id: flights }
    RummyControls { anchors { right: parent.right; rightMargin: Theme.margin } y: 972; controller: table.controller }
    HandView { id: hand; objectName: "hand"; y: 594; width: parent.width; controller: table.controller; dropZone: openPile }
    ResultWindow { rows: table.controller.results }
    WinnerBanner { y: 304; shown: table.controller.bannerShown; outcome: table.controller.banner }
    TableBar { width: parent.width; controller: table.controller; seats: table.controller.seats; title: "Rummy"; note: "Entry " + table.controller.entry }
    RulesPopUp { visible: table.controller.popUpShown; onDismissed: table.controller.OpenOrCloseRummyPopUpPanel(false) }

    Connections {
        target: table.controller

        function onCardTaken(seat, face) {
            const pile = face ? openPile : closedPile
            if (face)
                openPile.land()
            if (seat === 0)
                hand.expectCardFrom(pile, face !== "")
            else
                flights.launch(face, pile.centre, table.cardSpotOf(seat))
        }

        function onCardLeavingHand(place) {
            hand.rememberDeparture(place)
        }

        function onCardOpened(seat) {
            if (seat === 0)
                openPile.receiveFrom(hand.departure, 1.2)
            else if (seat < 0)
                openPile.receiveFrom(closedPile.centre, 1)
            else
                openPile.receiveFrom(table.cardSpotOf(seat), 0.45)
        }
    }
}

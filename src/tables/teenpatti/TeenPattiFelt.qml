import QtQuick
import Cardroom.Kit
import Cardroom.Tables
import Cardroom.Lobby

// What both Teen Patti tables look like: the top bar, the four places, the pot and the chips in flight.
Item {
    id: felt

    required property TeenPattiTable controller
    property string title
    property string note
    property int dealMs: 200
    property int chipMs: 1000
    property int chipsPerStake: 5
    property int chipValue: controller.boot
    property int ownChipValue: chipValue
    property bool boardNamesBot: false
    property bool potPulses: false
    readonly property point deck: Qt.point(960, 505)
    // For each seat, where its player sits and where the middle of its cards lies.
    readonly property var spots: [
        { seat: Qt.point(670, 830), cards: Qt.point(960, 806) },
        { seat: Qt.point(150, 520), cards: Qt.point(410, 520) },
        { seat: Qt.point(720, 222), cards: Qt.point(960, 262) },
        { seat: Qt.point(1770, 520), cards: Qt.point(1510, 520) }
    ]

    // A seat's place shows a stake, or a win.
    signal placeBumped(int seat)
    signal placePopped(int seat, var amount)

    anchors.fill: parent

    TableTop { x: 130; y: 170; width: 1660; height: 720 }
    PotDisplay {
        x: felt.deck.x - width / 2
        y: 392
        pot: felt.controller.pot
        caption: "Boot " + felt.controller.boot + "  ·  Pot limit " + felt.controller.potLimit
        pulses: felt.potPulses
    }
    Item { id: heap; x: felt.deck.x - 150; y: 508; width: 300; height: 108 }
    Label {
        objectName: "board"
        x: 560; y: 616; width: 800; height: 70
        text: felt.controller.board
        font { pixelSize: text.includes("\n") ? Theme.smallSize + 2 : Theme.bodySize; bold: true }
        horizontalAlignment: Text.AlignHCenter

        BotBadge { x: (parent.width - parent.contentWidth) / 2 - width - 12; anchors.verticalCenter: parent.verticalCenter; visible: felt.boardNamesBot }
    }
    ChipFlight { id: chips; anchors.fill: parent; chipSize: 54 }
    Repeater {
        id: places
        model: felt.spots.length
        PlayerPlace {
            id: seatPlace

            required property int index

            objectName: "place" + index
            occupant: felt.controller.seats.players[index]
            place: felt.controller.places[index]
            seatCentre: felt.spots[index].seat
            cardsCentre: felt.spots[index].cards
            deck: felt.deck
            dealMs: felt.dealMs
            cardWidth: index === 0 ? 150 : 112
            active: felt.controller.turnSeat === index
            onActiveChanged: if (active && index === 0) Scene.util.VibrateDevice()
            progress: active ? felt.controller.clockFill : 0

            Connections {
                target: felt

                function onPlaceBumped(seat) {
                    if (seat === seatPlace.index)
                        seatPlace.bump()
                }
                function onPlacePopped(seat, amount) {
                    if (seat === seatPlace.index)
                        seatPlace.pop(amount)
                }
            }
        }
    }
    TableBar { controller: felt.controller; seats: felt.controller.seats; title: felt.title; note: felt.note }

    Connections {
        target: felt.controller

        function onCoinsStaked(seat) {
            felt.placeBumped(seat)
            let delayMs = 0
            for (let chip = 0; chip < felt.chipsPerStake; ++chip) {
                delayMs += Theme.between(0, 15)
                chips.launch({
                    from: felt.spots[seat].seat, to: chips.randomPointIn(heap), ms: felt.chipMs, delayMs: delayMs,
                    value: seat === 0 ? felt.ownChipValue : felt.chipValue, tag: "pot", stay: true
                })
            }
        }

        function onPotWon(seat, amount) {
            chips.sweep("pot", felt.spots[seat].seat, 1000)
            felt.placePopped(seat, amount)
        }

        function onCoinsCleared() {
            chips.clear()
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Kit
import Cardroom.Tables

// The root of the view of a SidesPractice table. Children go on the board, which is the live tables'.
Item {
    id: frame

    required property SidesPractice controller
    property alias title: bar.title
    property alias felt: cloth.color
    // The BetAreas by side, and the dealer's tray if the game has one.
    property var areas: []
    property Item dealer
    property bool hasCrowd
    // What the bottom bar says beside the chips.
    property string hint
    default property alias content: board.data

    function seatAt(seat: int): Seat {
        return seats.itemAt(seat) as Seat
    }

    // Takes a ChipPlace.
    function pointOf(place: chipPlace): point {
        if (place.side >= 0)
            return flight.randomPointIn(areas[place.side].landing)
        return flight.centreOf(place.seat >= 0 ? seats.itemAt(place.seat) : place.dealer ? dealer : botsMarker)
    }

    LiveFelt { id: cloth }
    Item { id: board; x: 240; y: 206; width: 1440; height: 710 }
    Repeater {
        id: seats
        model: frame.controller.players

        Seat {
            required property var modelData
            required property int index

            objectName: "seat" + index
            x: index < 3 ? 14 : frame.width - width - 14
            y: 264 + 230 * (index < 3 ? 2 - index : index - 3)
            occupant: modelData
            caption: frame.controller.captions[index]
            winner: frame.controller.winnerBadges[index]
        }
    }
    BotsMarker { id: botsMarker; x: 1744; y: 122; visible: frame.hasCrowd }
    RoundBoard {
        clock: frame.controller.clock
        fill: frame.controller.clockFill
        text: frame.controller.alertText
        urgent: frame.controller.bettingOpen && clock <= 5
    }
    WoodBar {
        atTop: false
        height: 144

        Row {
            anchors.centerIn: parent
            spacing: 60

            Label { height: 130; text: frame.hint; color: Theme.goldLight; font.pixelSize: 30; lineHeight: 1.15 }
            CoinSelectAnimation {
                opacity: frame.controller.bettingOpen ? 1 : 0.45
                values: frame.controller.chips
                selectedcoin: frame.controller.selectedChip
                onPicked: index => frame.controller.SetCoin(index + 1)
            }
        }
    }
    TableChips { id: flight; objectName: "chips" }
    TableBar { id: bar; controller: frame.controller; note: "No coins at stake" }
    TablePopup { id: popup; anchors.centerIn: parent }

    Connections {
        target: frame.controller

        function onAnnounced(text) {
            popup.show(text)
        }
        function onChipsThrown(from, to, value, count, ms, staggerMs, stay) {
            for (let k = 1; k <= count; ++k) {
                flight.launch({
                    from: frame.pointOf(from), to: frame.pointOf(to), value: value, decoration: value === 0,
                    ms: ms, delayMs: k * staggerMs, tag: to.tag, stay: stay
                })
            }
            if (from.seat >= 0)
                frame.seatAt(from.seat).bump()
        }
        function onChipsSwept(from, to, ms) {
            flight.sweep(from.tag, frame.pointOf(to), ms)
        }
        function onChipsTaken(from, count) {
            flight.remove(from.tag, count)
        }
        function onChipsShaken() {
            flight.shake()
        }
        function onSeatPopped(seat, amount) {
            frame.seatAt(seat).pop(amount)
        }
        function onCleared() {
            flight.clear()
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Kit
import Cardroom.Tables

// The root of a live table's view: all that a LiveTable shows, around the game's own board. Children go on
// the board, which is 1440 by 710 and lies under the chips.
Item {
    id: frame

    required property LiveTable controller
    property alias title: bar.title
    property alias felt: cloth.color
    // The items that chips land on, by bet position. A board that aims otherwise overrides `landingPoint`.
    property var areas: []
    property int memberFlightMs: 1000
    // The time between two chips of the payout to a seat.
    property int payoutStaggerMs: 100
    // How long an invented chip lies on show before it hides until the payout; 0 for all the round.
    property int inventedLingerMs: 0
    // For a board that needs more room: each seat's top left corner, and the parts that may be moved.
    property var seatPlaces: []
    readonly property alias cloth: cloth
    readonly property alias usersGroup: users
    // Whether the clock shakes from count 5, and whether 3-2-1 is shown from count 3.
    property bool clockShakes: true
    property bool finalCountdown: false
    property alias repeatable: controls.repeatable
    property alias stakePrefix: controls.stakePrefix
    property alias pickChip: controls.pickChip
    // More buttons, left of cancel and repeat.
    property alias buttons: controls.buttons
    // Things that lie over the chips, in the stage's coordinates.
    property alias overlay: overlay.data
    default property alias content: board.data
    readonly property alias chips: flight

    // Members' chips are tagged "member<seat>:" and invented ones "bot".
    property int inventedChips: 0

    function seatPlace(seat: int): point {
        if (frame.seatPlaces.length > 0)
            return frame.seatPlaces[seat]
        const perSide = seats.count / 2
        const step = 460 / (perSide - 1)
        return seat < perSide ? Qt.point(14, 724 - seat * step) : Qt.point(frame.width - 214, 264 + (seat - perSide) * step)
    }

    function landingPoint(position: int): point {
        return flight.randomPointIn(frame.areas[position].landing ?? frame.areas[position])
    }

    function seatAt(seat: int): Seat {
        return seats.itemAt(seat) as Seat
    }

    function seatPoint(seat) {
        return flight.centreOf(seat < 0 ? botsMarker : seats.itemAt(seat))
    }

    function showMovingCoins(from, to, count) {
        for (let k = 1; k <= count; ++k)
            flight.launch({ from: from, to: to, ms: 1000, delayMs: 100 * k, decoration: true })
    }

    LiveFelt { id: cloth }
    Item { id: board; x: 240; y: 206; width: 1440; height: 710 }
    Repeater {
        id: seats
        model: frame.controller.seats.players

        Seat {
            required property var modelData
            required property int index

            objectName: "seat" + index
            x: frame.seatPlace(index).x
            y: frame.seatPlace(index).y
            occupant: modelData
            caption: frame.controller.seatStakes[index]
            winner: frame.controller.winnerBadges[index]
        }
    }
    BotsMarker { id: botsMarker; x: 1744; y: 122 }
    UsersGroup { id: users; x: 50; y: 128; count: frame.controller.onlineCount; members: frame.controller.members }
    RoundBoard {
        id: roundBoard
        clock: frame.controller.clock
        fill: frame.controller.clockFill
        text: frame.controller.boardLine
        urgent: frame.controller.bettingOpen && frame.controller.count <= 5
    }
    BetControls { id: controls; controller: frame.controller; enabled: !frame.controller.watching }
    // A table that is only watched takes no chip, and its bar says so by lying in shade.
    Rectangle { anchors.fill: controls; visible: !controls.enabled; color: Theme.night; opacity: 0.6 }
    TableChips { id: flight; objectName: "chipFlight" }
    Item { id: overlay; anchors.fill: parent }
    WaitNotice { visible: frame.controller.flashing && !frame.controller.waitingForRound }
    Rectangle {
        objectName: "FirstMatchBlocker"
        anchors { fill: parent; margins: -Theme.bleed; topMargin: 936 }
        visible: frame.controller.waitingForRound
        color: Theme.night

        MouseArea { anchors.fill: parent }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top; verticalCenterOffset: 72 }
            spacing: 28

            Spinner { anchors.verticalCenter: parent.verticalCenter }
            Heading { anchors.verticalCenter: parent.verticalCenter; text: frame.controller.watching ? "You watch from the next round" : "You join with the next round"; font.pixelSize: Theme.largeSize }
        }
    }
    BetBanner { id: banner }
    CountDownUiAnim { id: countdown; anchors.centerIn: parent }
    TableBar { id: bar; controller: frame.controller; seats: frame.controller.seats; note: frame.controller.watching ? "Watching only: bets are taken when you play online" : "" }
    TablePopup { id: popup; anchors.centerIn: parent }

    Connections {
        target: frame.controller

        function onCounted(count) {
            if (count === 17 || count === 0)
                banner.run(count === 17)
            if (count === 5 && frame.clockShakes)
                roundBoard.shake()
            if (count === 3 && frame.finalCountdown)
                countdown.startCountdown(3)
        }
        function onMessage(text) {
            popup.show(text)
        }
        function onChipThrown(seat, position, value, decoration) {
            flight.launch({
                from: frame.seatPoint(seat), to: frame.landingPoint(position), value: value,
                ms: decoration ? 400 : frame.memberFlightMs, decoration: decoration,
                tag: decoration ? "bot" : "member" + seat + ":", stay: true, lingerMs: decoration ? frame.inventedLingerMs : 0
            })
            if (decoration)
                ++frame.inventedChips
            if (seat >= 0)
                frame.seatAt(seat).bump()
        }
        function onChipsTakenBack(seat, count) {
            flight.remove("member" + seat + ":", count < 0 ? undefined : count)
        }
        function onChipsStreamed(from, to, count) {
            frame.showMovingCoins(from, to, count)
        }
        function onChipsShaken() {
            flight.shake()
        }
        function onSeatServed(seat, net) {
            const block = Math.min(10, frame.inventedChips)
            if (block > 0)
                flight.sweep("bot", frame.seatPoint(seat), 200, block / frame.inventedChips, frame.payoutStaggerMs)
            frame.inventedChips -= block
            if (net >= 0)
                flight.sweep("member" + seat + ":", frame.seatPoint(seat), 400)
            frame.seatAt(seat).pop(net)
        }
        function onLeftoversReturned() {
            flight.sweep("bot", frame.seatPoint(-1), 200, 1, 10)
            frame.inventedChips = 0
        }
        function onCleared() {
            flight.clear()
            frame.inventedChips = 0
        }
    }
}

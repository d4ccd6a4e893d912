import QtQuick
import Cardroom.Kit
import Cardroom.Tables

// The live Roulette table. The board takes the stage's whole width, so the seats sit around its head and in
// the corner under the zero.
LiveFrame {
    id: view

    readonly property SpawnCoins table: controller as SpawnCoins

    title: "Roulette"
    memberFlightMs: 400
    inventedLingerMs: 3000
    finalCountdown: true
    cloth { x: 12; width: 1896 }
    // The bots' chips lie on the numbers, which show through them.
    chips.decorationArt: "chips/bot-clear"
    usersGroup { x: 340; y: 112 }
    seatPlaces: [Qt.point(12, 746), Qt.point(400, 204), Qt.point(1300, 204), Qt.point(1520, 204)]

    function landingPoint(area: int): point {
        const spot = board.anchorIn(view.chips, area)
        return Qt.point(spot.x + Theme.between(-4, 4), spot.y + Theme.between(-4, 4))
    }

    buttons: [
        IconButton {
            objectName: "undoBet"
            icon: "undo"
            caption: "Undo"
            enabled: view.controller.bettingOpen && view.controller.totalStake > 0
            onClicked: view.table.Undo()
        },
        IconButton {
            objectName: "doubleBet"
            icon: "double"
            caption: "Double"
            enabled: view.controller.bettingOpen && view.controller.totalStake > 0
            onClicked: view.table.DoubleTheBet()
        }
    ]

    overlay: [
        Item {
            id: stakeTags
            x: board.x
            y: board.y

            RouletteStakes { layout: boardLayout; stakes: Array.from(view.controller.stakes) }
        },
        Well {
            x: 1310
            y: 120
            width: 300
            height: 70
            radius: height / 2
            color: Theme.night

            Label { x: 30; height: parent.height; text: "Pot"; color: Theme.textMuted; font.pixelSize: Theme.smallSize }
            CoinAmount { objectName: "pot"; x: 90; anchors.verticalCenter: parent.verticalCenter; text: view.controller.pots[0] }
        },
        RouletteAim { board: board },
        RouletteSpin { controller: view.table; layout: boardLayout },
        RouletteAlert { objectName: "alert"; y: 218; line: view.table.alert },
        RouletteAlert {
            objectName: "maxbetlable"
            y: 218
            awayX: 3000
            slideInMs: 300
            slideOutMs: 400
            border.color: Theme.lose
            line: warning.running ? "Maximum betting areas reached" : ""

            PauseAnimation { id: warning; duration: 1300 }
        },
        RouletteShower { id: shower }
    ]

    RouletteLayout { id: boardLayout; areas: Array.from(view.table.areas); cellHeight: 112 }
    Item {
        // The stage's own corner, in place of the frame's narrower board.
        x: -parent.x
        y: -parent.y

        Well {
            x: 650
            y: 222
            width: 620
            height: 130

            RouletteHistory { anchors.centerIn: parent; layout: boardLayout; winners: Array.from(view.controller.winners) }
        }
        RouletteBoard {
            id: board
            x: 92
            y: 372
            layout: boardLayout
            enabled: view.controller.bettingOpen
            winner: view.table.winningNumber
            onPicked: area => view.table.spwanthecoin(area)
        }
    }

    Connections {
        target: view.table

        function onLeftoversReturned() { stakeTags.visible = false }
        function onCleared() { stakeTags.visible = true }
        function onLimitReached() { warning.restart() }
        function onCelebrationStarted() { shower.play() }
        function onCelebrationStopped() { shower.stop() }
    }
}

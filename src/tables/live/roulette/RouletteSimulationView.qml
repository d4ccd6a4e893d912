pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Kit
import Cardroom.Tables
import Cardroom.Native

// The Roulette simulation: the board, the one chip that moves over it, and the three bots' payout tables.
Item {
    id: view

    required property RouletteSimulation controller
    readonly property var users: controller.users

    RouletteLayout { id: boardLayout; areas: Array.from(view.controller.areas); cellWidth: 132; cellHeight: 96; outsideHeight: 62 }
    RouletteBoard { id: board; x: 36; y: 110; layout: boardLayout; enabled: false; aimed: view.controller.chipArea }
    Well {
        x: 32
        y: 578
        width: 1560
        height: Theme.touchSize

        Label {
            objectName: "commentary"
            anchors { fill: parent; leftMargin: 28; rightMargin: 28 }
            text: view.controller.commentary
        }
    }
    Button { objectName: "rebet"; x: 1608; y: 578; width: 280; kind: "dark"; text: "Clear board"; onClicked: view.controller.rebet() }
    Row {
        x: 32
        y: 684
        spacing: Theme.gap

        Repeater {
            id: cards
            model: view.users.length

            RoulettePayouts {
                required property int index

                objectName: "user" + index
                layout: boardLayout
                user: view.users[index]
                onChipRequested: view.controller.spawncoinUser(index)
            }
        }
    }
    Item {
        id: coin
        objectName: "coin"
        visible: view.controller.chipArea >= 0

        Chip { anchors.centerIn: parent; decoration: true }
        RoundedBox {
            anchors.centerIn: parent
            width: 42
            height: 42
            radius: 21
            color: Theme.text

            Label { anchors.centerIn: parent; text: view.controller.chipValue; color: Theme.textOnGold; font { pixelSize: Theme.smallSize; weight: Font.Black } }
        }
    }
    ParallelAnimation {
        id: flight

        property point to

        NumberAnimation { target: coin; property: "x"; to: flight.to.x; duration: 1000; easing.type: Easing.OutCubic }
        NumberAnimation { target: coin; property: "y"; to: flight.to.y; duration: 1000; easing.type: Easing.OutCubic }
    }
    TableBar { controller: view.controller; title: "Roulette simulation"; note: "No coins at stake" }

    Connections {
        target: view.controller

        function onCoinPlaced(user, area, value) {
            const start = (cards.itemAt(user) ?? board).mapToItem(view, 60, 60)
            flight.stop()
            coin.x = start.x
            coin.y = start.y
            flight.to = board.anchorIn(view, area)
            flight.start()
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Kit
import Cardroom.Native
import Cardroom.Tables

// The card that won each of the last twenty rounds, ringed under its side. A tie shows under both.
Well {
    id: list

    required property DragonTigerHistory history

    component Cell: Item {
        id: cell

        property int side
        property int winner
        property string card

        width: list.width / 2
        height: 62

        RoundedBox {
            objectName: "winring"
            anchors.centerIn: parent
            visible: cell.winner === cell.side
            width: Math.max(56, name.width + 20)
            height: 56
            radius: 28
            color: DuelSides.colors[cell.side]
            border { width: 3; color: Theme.gold }
        }
        Label {
            id: name
            anchors.centerIn: parent
            text: cell.winner === DuelSides.dragon - cell.side ? "" : cell.card
            font { pixelSize: Theme.smallSize + 2; weight: Font.Black }
        }
    }

    Row {
        Repeater {
            model: [DuelSides.tiger, DuelSides.dragon]

            Heading {
                required property int modelData
                width: list.width / 2
                height: 68
                text: DuelSides.names[modelData]
                font.pixelSize: Theme.bodySize
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
    ListView {
        objectName: "ScrollView"
        anchors { fill: parent; topMargin: 68; bottomMargin: 14 }
        clip: true
        model: list.history.last20.length
        Component.onCompleted: positionViewAtEnd()

        delegate: Rectangle {
            id: row

            required property int index
            readonly property int winner: list.history.last20[index]
            readonly property string card: list.history.cardNames[index]

            width: list.width
            height: 62
            color: index % 2 ? "#10ffffff" : "transparent"

            Cell { side: DuelSides.tiger; winner: row.winner; card: row.card }
            Cell { x: width; side: DuelSides.dragon; winner: row.winner; card: row.card }
        }
    }
}

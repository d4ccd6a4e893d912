import QtQuick
import Cardroom.Kit
import Cardroom.Lobby
import Cardroom.Tables

// The top bar of every table: the way out, the table's name, and the player with their balance.
WoodBar {
    id: bar

    property Table controller
    // The table's SeatManager, whose balance shows in place of the session's.
    property SeatManager seats
    property string title
    property string note

    height: 104

    IconButton { objectName: "leave"; x: 28; y: 6; icon: "back"; onClicked: bar.controller.LeaveGame() }
    Row {
        x: 140
        height: 100
        spacing: 24

        Heading { anchors.verticalCenter: parent.verticalCenter; text: bar.title; font.pixelSize: Theme.largeSize }
        Well {
            anchors.verticalCenter: parent.verticalCenter
            width: noteText.width + 40
            height: 48
            radius: 24
            visible: bar.note !== ""

            Label { id: noteText; objectName: "tableNote"; anchors.centerIn: parent; text: bar.note; font.pixelSize: 24 }
        }
    }
    Row {
        anchors { right: parent.right; rightMargin: 28 }
        height: 100
        spacing: Theme.gap

        NameLabel { anchors.verticalCenter: parent.verticalCenter; width: 380; height: 56; text: Scene.session.name; font.pixelSize: 28; horizontalAlignment: Text.AlignRight }
        Avatar { anchors.verticalCenter: parent.verticalCenter; width: 76; source: Scene.session.avatar }
        Well {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(220, balance.width + 44)
            height: 68
            radius: 34

            CoinAmount { id: balance; objectName: "balance"; x: 16; anchors.verticalCenter: parent.verticalCenter; size: 36; text: bar.seats?.balance ?? Scene.session.balance }
        }
    }
}

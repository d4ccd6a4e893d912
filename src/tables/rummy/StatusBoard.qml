import QtQuick
import Cardroom.Tables
import Cardroom.Kit
import Cardroom.Native
import Cardroom.Lobby

// What the table is doing, and the seconds left in the turn.
Well {
    id: board

    property RummyTable controller
    readonly property bool yourTurn: controller.mayDraw || controller.mayDiscard
    readonly property bool urgent: yourTurn && controller.secondsLeft <= 5

    width: 360
    height: 130
    border.color: yourTurn ? Theme.win : Theme.hairline
    onYourTurnChanged: if (yourTurn) Scene.util.VibrateDevice()

    Heading {
        objectName: "board"
        anchors { fill: parent; margins: Theme.gap; rightMargin: clock.visible ? 130 : Theme.gap }
        text: board.controller.boardText || "Waiting for\nthe deal"
        font.pixelSize: 36
        fontSizeMode: Text.Fit
        minimumPixelSize: 16
        horizontalAlignment: Text.AlignHCenter
    }
    BotBadge { x: parent.width - 50; y: -12; visible: board.controller.bannerShown && board.controller.banner.bot }
    RoundedBox {
        id: clock
        anchors { right: parent.right; rightMargin: 18; verticalCenter: parent.verticalCenter }
        width: 96
        height: 96
        radius: 48
        visible: board.controller.playing
        color: board.urgent ? Theme.red : Theme.night
        border { width: 4; color: Theme.gold }

        Label { objectName: "timer"; anchors.centerIn: parent; text: board.controller.secondsLeft; font { pixelSize: 44; weight: Font.Black } }
    }
}

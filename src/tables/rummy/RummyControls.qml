import QtQuick
import Cardroom.Tables
import Cardroom.Kit
import Cardroom.Native

// The buttons under the hand, after a line that says what to do next.
Row {
    id: controls

    property RummyTable controller

    spacing: 20

    Label {
        width: 540
        height: Theme.touchSize
        text: controls.controller.mayDraw ? "Tap a pile to draw a card."
            : controls.controller.mayDiscard ? "Drag a card to the open pile."
            : controls.controller.mayPack ? "Tap two to four cards, then Group." : ""
        color: Theme.goldLight
        font.pixelSize: 30
    }
    IconButton { objectName: "rules"; icon: "help"; onClicked: controls.controller.OpenOrCloseRummyPopUpPanel(true) }
    Button { objectName: "pack"; kind: "red"; text: "Pack"; enabled: controls.controller.mayPack; onClicked: controls.controller.Pack() }
    Button {
        objectName: "group"
        kind: "blue"
        text: "Group"
        enabled: controls.controller.mayPack
        onClicked: controls.controller.hand.GroupCards()
    }
    Button {
        objectName: "discard"
        kind: "green"
        text: "Discard"
        enabled: controls.controller.mayDiscard
        onClicked: controls.controller.SendCardToTableBtn()
    }
    // Keeps its room, so that no other button moves under the finger when this one appears.
    Well {
        width: 240
        height: Theme.touchSize

        Label { anchors.centerIn: parent; text: "Make two groups\nto declare"; color: Theme.textMuted; font.pixelSize: Theme.tinySize; horizontalAlignment: Text.AlignHCenter }
        RoundedBox { anchors.fill: parent; visible: declare.visible; radius: Theme.radius; color: Theme.feltDark }
        Button {
            id: declare
            objectName: "declare"
            anchors.fill: parent
            text: "Declare"
            visible: controls.controller.declareShown
            enabled: controls.controller.mayDeclare
            onClicked: controls.controller.FinishBtn()
        }
    }
}

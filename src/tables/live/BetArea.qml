import QtQuick
import Cardroom.Kit
import Cardroom.Native

// A side to bet on, with its name and odds, the real players' pot and the player's own stake. It knows no
// controller, so the practice tables use it too. Disable it while betting is closed.
Inlay {
    id: area

    property string title
    property string odds
    property color tint: Theme.blue
    // Negative hides it.
    property int pot: -1
    // The player's own, as it is to be shown; empty hides it.
    property string stake
    property bool winner
    // Where chips come to rest, clear of the labels.
    readonly property alias landing: landing

    signal clicked

    radius: 30
    rim: Theme.gold
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.darker(area.tint, area.winner ? 0.72 : tap.pressed ? 0.9 : 1.15) }
        GradientStop { position: 1; color: Qt.darker(area.tint, area.winner ? 1.2 : 2.1) }
    }

    RoundedBox { anchors { fill: parent; margins: 10 } radius: 22; color: "transparent"; border { width: 2; color: Theme.hairline } }
    Heading { id: name; x: 30; y: 14; height: 56; text: area.title; font.pixelSize: Theme.largeSize }
    Label { anchors { right: parent.right; rightMargin: 30; verticalCenter: name.verticalCenter } text: area.odds; color: Theme.goldLight; font { pixelSize: Theme.smallSize; bold: true } }
    Item { id: landing; anchors { fill: parent; margins: 22; topMargin: 74; bottomMargin: 68 } }
    Row {
        x: 30
        y: parent.height - 58
        spacing: 10
        visible: area.pot >= 0

        Label { height: 40; text: "Pot"; color: Theme.textMuted; font.pixelSize: Theme.smallSize }
        Label { objectName: "pot"; height: 40; text: area.pot; font { pixelSize: Theme.smallSize; bold: true } }
    }
    Well {
        anchors { right: parent.right; bottom: parent.bottom; margins: 18 }
        width: own.width + 32
        height: 46
        visible: area.stake !== ""

        CoinAmount { id: own; objectName: "stake"; anchors.centerIn: parent; size: Theme.smallSize; text: area.stake }
    }
    RoundedBox {
        objectName: "winning"
        anchors { fill: parent; margins: -5 }
        radius: 35
        visible: area.winner
        color: "transparent"
        border { width: 9; color: Theme.goldLight }

        SequentialAnimation on opacity {
            running: area.winner
            loops: Animation.Infinite

            NumberAnimation { to: 1; duration: 300 }
            NumberAnimation { to: 0.4; duration: 300 }
        }
    }
    MouseArea { id: tap; anchors.fill: parent; cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor; onClicked: area.clicked() }
}

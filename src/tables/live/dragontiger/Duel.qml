pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Kit
import Cardroom.Native

// The two cards facing each other between their beasts. They glow while face down, and the winner's is lit.
Item {
    id: duel

    // Face names; a card lies face down while its name is empty.
    property string tigerCard
    property string dragonCard
    property int turnMs: 1000
    property int winner: -1

    width: 760
    height: 200

    component Contender: Item {
        id: contender

        property int side
        property string face
        readonly property bool onLeft: side === DuelSides.tiger
        readonly property bool beaten: duel.winner === DuelSides.dragon - side

        x: onLeft ? 0 : duel.width - width
        width: 330
        height: duel.height
        // The face stays on while the card turns back.
        onFaceChanged: if (face) card.face = face

        Art {
            x: contender.onLeft ? 0 : parent.width - width
            anchors.verticalCenter: parent.verticalCenter
            name: DuelSides.emblems[contender.side]
            mirror: !contender.onLeft
            width: 170
            height: 170
            opacity: contender.beaten ? 0.4 : 1
            scale: duel.winner === contender.side ? 1.15 : 1

            Behavior on scale { NumberAnimation { duration: 400; easing.type: Easing.OutBack } }
            Behavior on opacity { NumberAnimation { duration: 400 } }
        }
        RoundedBox {
            objectName: "cardonfire"
            anchors { fill: card; margins: -9 }
            visible: contender.face === ""
            radius: 18
            color: Qt.lighter(DuelSides.colors[contender.side], 1.3)

            SequentialAnimation on opacity {
                loops: Animation.Infinite
                NumberAnimation { from: 0.25; to: 0.8; duration: 900; easing.type: Easing.InOutSine }
                NumberAnimation { to: 0.25; duration: 900; easing.type: Easing.InOutSine }
            }
        }
        PlayingCard {
            id: card
            objectName: contender.onLeft ? "tigerCard" : "dragonCard"
            x: contender.onLeft ? parent.width - width : 0
            anchors.verticalCenter: parent.verticalCenter
            width: 132
            faceUp: contender.face !== ""
            flipMs: duel.turnMs
            highlighted: duel.winner === contender.side || duel.winner === DuelSides.tie
            dimmed: contender.beaten
        }
    }

    Contender { side: DuelSides.tiger; face: duel.tigerCard }
    Heading { anchors.centerIn: parent; text: "VS"; font { pixelSize: 46; italic: true } }
    Contender { side: DuelSides.dragon; face: duel.dragonCard }
}

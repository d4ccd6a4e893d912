pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Kit
import Cardroom.Tables

// The head of an Andar Bahar board: each side's last card, the joker between them, and the deck.
Item {
    id: deal

    required property AndarBaharCards cards
    // The side whose card has matched the joker; -1 for none.
    property int winner: -1

    function send(place, ms, degrees) {
        flight.stop()
        turn.to = degrees
        move.to = places.itemAt(place).x
        move.duration = ms
        move.easing.type = place === 2 ? Easing.OutQuad : Easing.InOutQuad
        flight.start()
    }

    width: 1440
    height: 210

    Repeater {
        id: places
        model: [{ name: "Andar", x: 285 }, { name: "Bahar", x: 1015 }, { name: "Joker", x: 650 }]

        Well {
            id: place

            required property var modelData
            required property int index

            x: modelData.x
            y: 8
            width: 140
            height: 196
            radius: 12
            border.color: Theme.goldDark

            Heading { anchors.centerIn: parent; text: place.modelData.name; opacity: 0.55; font.pixelSize: Theme.bodySize }
            PlayingCard {
                objectName: place.modelData.name.toLowerCase() + "Card"
                face: deal.cards.faces[place.index]
                visible: face !== ""
                highlighted: deal.winner >= 0 && (place.index === deal.winner || place.index === 2)
            }
        }
    }
    Repeater {
        model: 4

        PlayingCard { required property int index; x: 1262 - 4 * index; y: 20 - 4 * index; faceUp: false }
    }
    PlayingCard { id: dummyCard; y: 8; faceUp: false; visible: flight.running }
    ParallelAnimation {
        id: flight

        NumberAnimation { id: move; target: dummyCard; property: "x"; from: 1250 }
        NumberAnimation { id: turn; target: dummyCard; property: "rotation"; from: 0; duration: move.duration; easing.type: Easing.OutQuad }
    }
    Connections {
        target: deal.cards

        function onFlew(place, ms) {
            deal.send(place, ms, 720)
        }
        function onSlid(place, ms) {
            deal.send(place, ms, 0)
        }
    }
}

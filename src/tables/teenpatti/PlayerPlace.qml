import QtQuick
import Cardroom.Kit
import Cardroom.Native

// One player at the table: the seat, three cards that fly in from the deck, and a word on how they play.
Item {
    id: root

    property var occupant
    property var place
    property point seatCentre
    property point cardsCentre
    property point deck
    property int dealMs
    property int cardWidth
    property alias active: seat.active
    property alias progress: seat.progress
    readonly property bool faceUp: place.hand.faces.length > 0

    function bump() {
        seat.bump()
    }

    function pop(amount) {
        seat.pop(amount)
    }

    Repeater {
        model: 3
        PlayingCard {
            id: card

            required property int index
            readonly property bool dealt: index < root.place.cardsDealt
            // From 0, on the deck, to 1, in its place.
            property real flight: dealt ? 1 : 0
            readonly property real homeX: root.cardsCentre.x + (index - 1) * width * 0.52
            readonly property real homeY: root.cardsCentre.y + (index === 1 ? -6 : 0)

            objectName: "card" + index
            visible: dealt
            width: root.cardWidth
            x: root.deck.x + (homeX - root.deck.x) * flight - width / 2
            y: root.deck.y + (homeY - root.deck.y) * flight - height / 2
            rotation: (index - 1) * 7 * flight
            scale: 0.6 + 0.4 * flight
            face: root.place.hand.faces[index] ?? ""
            faceUp: root.faceUp
            dimmed: root.place.packed
            highlighted: root.place.winner

            Behavior on flight { NumberAnimation { duration: root.dealMs; easing.type: Easing.OutQuad } }
        }
    }
    RoundedBox {
        x: root.cardsCentre.x - width / 2
        y: root.cardsCentre.y + root.cardWidth * 0.7 - 16
        width: status.width + 40
        height: 42
        radius: height / 2
        visible: root.place.cardsDealt > 0 && status.text !== ""
        color: root.place.packed ? Theme.red : root.place.status === "Blind" ? Theme.woodDark : Theme.feltLight
        border { width: 2; color: Theme.gold }

        Label {
            id: status
            objectName: "StatusText"
            anchors.centerIn: parent
            text: [root.place.status, root.place.hand.ranking].filter(Boolean).join("  ·  ")
            font { pixelSize: Theme.tinySize + 2; bold: true }
        }
    }
    Seat {
        id: seat
        x: root.seatCentre.x - width / 2
        y: root.seatCentre.y - height / 2
        occupant: root.occupant
        caption: "rs. " + root.place.stake
        dimmed: root.place.packed
        winner: root.place.winner
    }
}

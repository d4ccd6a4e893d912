import QtQuick
import Cardroom.Kit

// A hand laid out side by side, between its owner's name and its ranking. It keeps the last hand it was given,
// so that it has something to show while it goes away.
Column {
    id: exhibit

    property var hand
    property int cardWidth: 170
    property var kept: ({ faces: [], owner: "", ranking: "" })

    spacing: 12
    onHandChanged: {
        if (hand.faces.length > 0)
            kept = { faces: Array.from(hand.faces), owner: hand.owner, ranking: hand.ranking }
    }

    NameLabel { width: cards.width; height: 40; text: exhibit.kept.owner; horizontalAlignment: Text.AlignHCenter }
    Row {
        id: cards
        spacing: 12

        Repeater {
            model: 3
            PlayingCard {
                required property int index

                width: exhibit.cardWidth
                face: exhibit.kept.faces[index] ?? ""
                faceUp: true
            }
        }
    }
    Heading { width: cards.width; text: exhibit.kept.ranking; font.pixelSize: Theme.largeSize; horizontalAlignment: Text.AlignHCenter }
}

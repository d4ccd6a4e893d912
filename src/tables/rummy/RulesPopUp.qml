import QtQuick
import Cardroom.Kit

// The table's pop-up: the rules as they are played here.
Item {
    id: popUp

    signal dismissed

    anchors.fill: parent

    Scrim {}
    Dialog {
        width: 1360
        height: 210 + rules.height
        title: "How to play"
        onCloseRequested: popUp.dismissed()

        Label {
            id: rules
            width: parent.width
            wrapMode: Text.Wrap
            lineHeight: 1.1
            text: [
                "On your turn, draw a card from either pile and discard one, within 30 seconds.",
                "Tap two to four cards and press Group. You can make three groups, and on your turn drag cards between them. The loose cards on the left never count.",
                "A group is valid with three cards of one rank, or as three or more ranks in a row. Suits do not matter. The ace is low (A-2-3) or high (Q-K-A).",
                "With two groups, one of them valid, you may declare. The hand with the most valid groups takes the pot.",
                "Packing gives up the round and your entry."
            ].join("\n\n")
        }
    }
}

import QtQuick
import Cardroom.Kit

// The cards on their way from a pile to another player's seat. A deal has at most 15 in the air at once.
Repeater {
    id: pool

    property int next: 0

    // Sends the card of that number on its way.
    signal launched(int number, var face, var from, var to)

    function launch(face, from, to) {
        launched(next, face, from, to)
        next = (next + 1) % count
    }

    model: 16

    PlayingCard {
        id: card

        required property int index
        property point from
        property point to
        property real travelled: 1

        function fly(name, start, end) {
            face = name
            from = start
            to = end
            flight.restart()
        }

        x: from.x + (to.x - from.x) * travelled - width / 2
        y: from.y + (to.y - from.y) * travelled - height / 2
        scale: 1 - 0.55 * travelled
        visible: flight.running

        Connections {
            target: pool

            function onLaunched(number, face, from, to) {
                if (number === card.index)
                    card.fly(face, from, to)
            }
        }
        NumberAnimation { id: flight; target: card; property: "travelled"; from: 0; to: 1; duration: 1000; easing.type: Easing.OutQuad }
    }
}

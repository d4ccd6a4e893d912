import QtQuick
import Cardroom.Kit
import Cardroom.Lobby

// The coins of a purchase, flying from the middle of the stage to the lobby's balance.
Item {
    id: sky

    Connections {
        target: Scene.util
        function onCoinLaunched(flightSeconds) { coinTemplate.createObject(sky, { flightMs: flightSeconds * 1000 }) }
    }
    Component {
        id: coinTemplate

        Art {
            id: coin

            required property int flightMs

            width: 72
            height: 72
            name: "coin"

            ParallelAnimation {
                running: true
                onFinished: coin.destroy()

                NumberAnimation { target: coin; property: "x"; from: Theme.between(760, 1090); to: 488; duration: coin.flightMs; easing.type: Easing.InQuad }
                NumberAnimation { target: coin; property: "y"; from: Theme.between(440, 640); to: 32; duration: coin.flightMs; easing.type: Easing.InBack }
                NumberAnimation { target: coin; property: "scale"; from: 1.2; to: 0.7; duration: coin.flightMs }
            }
        }
    }
}

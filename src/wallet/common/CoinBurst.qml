import QtQuick
import Cardroom.Kit

// A fountain of coins, each time that `source` signals `coinBurst`.
Item {
    id: fountain

    property alias source: listener.target

    Connections {
        id: listener

        function onCoinBurst(count) {
            for (let index = 0; index < count; ++index)
                coinTemplate.createObject(fountain)
        }
    }
    Component {
        id: coinTemplate

        Art {
            id: coin

            readonly property real reach: Theme.between(-620, 620)
            readonly property real lift: Theme.between(900, 1900)
            property real flown

            x: reach * flown - width / 2
            y: flown * (flown * (lift + 380) - lift) - height / 2
            width: 64
            height: 64
            name: "coin"
            rotation: reach * flown
            opacity: Math.min(1, 5 * (1 - flown))

            NumberAnimation on flown { to: 1; duration: Theme.between(1000, 1500); onFinished: coin.destroy() }
        }
    }
}

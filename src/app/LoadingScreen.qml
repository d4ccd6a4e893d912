import QtQuick
import Cardroom.Kit
import Cardroom.Native
import Cardroom.App

// The loading scene: a progress bar in a rain of coins at three distances.
Item {
    id: screen

    required property App app

    Item { id: coinContainer; anchors.fill: parent }
    Column {
        anchors.centerIn: parent
        spacing: 28

        Art { anchors.horizontalCenter: parent.horizontalCenter; width: 300; height: 300; name: "logo"; TextAnimation { animationType: TextAnimation.Floating; strength: 14 } }
        Heading { anchors.horizontalCenter: parent.horizontalCenter; text: "Cardroom"; font.pixelSize: 130 }
        Well {
            width: 900
            height: 36

            RoundedBox { objectName: "loadedPart"; x: 6; y: 6; width: (parent.width - 12) * screen.app.loadProgress; height: 24; radius: 12; color: Theme.gold }
        }
    }
    Timer {
        running: true
        repeat: true
        triggeredOnStart: true
        onTriggered: {
            const distance = Math.floor(Theme.between(0, 3))
            coinTemplate.createObject(distance === 2 ? screen : coinContainer, { width: [48, 84, 140][distance], opacity: [0.45, 0.75, 1][distance] })
            interval = Theme.between(50, 200)
        }
    }
    Component {
        id: coinTemplate

        Art {
            id: coin
            x: Theme.between(0, 1920)
            height: width
            name: "coin"
            rotation: Theme.between(0, 360)

            NumberAnimation on y { from: -coin.height; to: 1080; duration: 1250; onFinished: coin.destroy() }
        }
    }
}

import QtQuick
import Cardroom.Kit
import Cardroom.Native

// A banner on its way out. It flies to `toX`, fades and is gone.
BannerCard {
    id: card

    required property real toX

    objectName: "thrownCard"

    RoundedBox {
        x: card.toX < 0 ? card.width - width - 20 : 20
        y: 20
        width: 150
        height: 56
        radius: 28
        color: Theme.gold

        Label { anchors.centerIn: parent; text: "Swipe"; color: Theme.textOnGold; font.weight: Font.Black }
    }
    ParallelAnimation {
        running: true
        onFinished: card.destroy()

        NumberAnimation { target: card; property: "x"; to: card.toX; duration: 1000; easing.type: Easing.OutQuad }
        NumberAnimation { target: card; property: "opacity"; to: 0; duration: 1000; easing.type: Easing.OutQuad }
    }
}

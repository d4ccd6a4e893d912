import QtQuick
import Cardroom.Kit

// The entries of the round, together.
Well {
    id: plate

    property int amount

    width: 360
    height: 130

    Label { anchors.horizontalCenter: parent.horizontalCenter; y: 14; text: "Pot"; color: Theme.textMuted; font { pixelSize: Theme.smallSize; bold: true } }
    CoinAmount { objectName: "pot"; anchors.horizontalCenter: parent.horizontalCenter; y: 52; size: Theme.titleSize; text: plate.amount }
}

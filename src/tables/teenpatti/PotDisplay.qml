import QtQuick
import Cardroom.Kit

// The pot in the middle of the table, with the tier's terms under it.
Column {
    id: display

    property int pot
    property string caption
    property bool pulses

    spacing: 4

    Well {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.max(260, amount.width + 72)
        height: 76
        radius: height / 2
        border.color: Theme.gold

        CoinAmount { id: amount; objectName: "pot"; anchors.centerIn: parent; size: 46; text: display.pot }
        SequentialAnimation on scale {
            running: display.pulses
            loops: Animation.Infinite
            alwaysRunToEnd: true
            NumberAnimation { to: 1.1; duration: 400 }
            NumberAnimation { to: 1; duration: 400 }
        }
    }
    Label { anchors.horizontalCenter: parent.horizontalCenter; text: display.caption; color: Theme.goldLight; opacity: 0.8; font.pixelSize: Theme.tinySize }
}

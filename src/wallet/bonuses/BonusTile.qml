import QtQuick
import Cardroom.Kit
import Cardroom.Native

// One step of a bonus calendar. It pulses while it is `lit`, which is when it can be claimed.
Tile {
    id: tile

    property string caption
    property string art
    property int amount
    property bool collected

    signal claimed

    RoundedBox {
        anchors.fill: parent
        visible: tile.lit
        radius: tile.radius
        color: "#55fbe7a6"

        SequentialAnimation on opacity {
            running: tile.lit
            loops: Animation.Infinite

            NumberAnimation { from: 0; to: 1; duration: 1000 }
            NumberAnimation { from: 1; to: 0; duration: 1000 }
        }
    }
    Column {
        anchors.centerIn: parent
        opacity: tile.collected ? 0.4 : 1

        Label { anchors.horizontalCenter: parent.horizontalCenter; text: tile.caption; font { bold: true; capitalization: Font.Capitalize } }
        Art { width: Math.min(tile.width - 20, (tile.height - 126) * 4 / 3); height: width * 3 / 4; name: tile.art }
        Heading { anchors.horizontalCenter: parent.horizontalCenter; text: tile.amount; font.pixelSize: 46 }
    }
    Art { objectName: "collectedMark"; anchors.centerIn: parent; visible: tile.collected; width: 110; height: 110; name: "wallet/collected" }
    TapArea { enabled: tile.lit; onTapped: tile.claimed() }
}

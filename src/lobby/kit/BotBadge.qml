import QtQuick
import Cardroom.Native

// Marks an invented player. It goes wherever a bot's name or picture does.
RoundedBox {
    objectName: "botBadge"
    width: 64
    height: 32
    radius: 10
    color: Theme.blue
    border { width: 2; color: "#dcecff" }

    Label { anchors.centerIn: parent; text: "Bot"; color: "white"; font { pixelSize: Theme.tinySize; weight: Font.Black } }
}

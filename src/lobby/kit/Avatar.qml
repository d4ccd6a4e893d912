import QtQuick
import Cardroom.Native

// A player's round picture in a gold ring. `source` is a Sprite or an art name.
RoundedBox {
    property alias source: picture.source

    implicitWidth: 96
    implicitHeight: width
    radius: width / 2
    color: Theme.feltDark

    Art { anchors.centerIn: parent; visible: picture.empty; width: parent.width * 0.6; height: width; name: "icons/user" }
    Picture { id: picture; anchors { fill: parent; margins: 2 } radius: width / 2 }
    RoundedBox { anchors.fill: parent; radius: width / 2; color: "transparent"; border { width: Math.max(3, width / 32); color: Theme.gold } }
}

import QtQuick
import Cardroom.Kit
import Cardroom.Native

// One banner in a gold frame. Without a picture it shows the app's emblem.
RoundedBox {
    property alias source: picture.source

    width: parent.width
    height: parent.height
    radius: 26
    color: Theme.feltDark

    Art { anchors.centerIn: parent; visible: picture.empty; width: 260; height: 260; name: "lobby/aces" }
    Picture { id: picture; anchors { fill: parent; margins: 2 } radius: 24 }
    RoundedBox { anchors.fill: parent; radius: parent.radius; color: "transparent"; border { width: 3; color: Theme.gold } }
}

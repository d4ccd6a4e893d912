import QtQuick
import Cardroom.Kit
import Cardroom.Native

// A short notice that fades in when it is given a message and fades out without one.
RoundedBox {
    property string message

    width: words.width + 120
    height: words.height + 56
    radius: Theme.radius
    color: Theme.feltDark
    border { width: 3; color: Theme.gold }
    visible: opacity > 0
    opacity: message === "" ? 0 : 1
    onMessageChanged: if (message !== "") words.text = message

    Behavior on opacity { NumberAnimation { duration: 200 } }

    Label { id: words; anchors.centerIn: parent; font { pixelSize: Theme.largeSize; bold: true } }
}

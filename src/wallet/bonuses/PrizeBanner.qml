import QtQuick
import Cardroom.Kit
import Cardroom.Native

// A gold banner that grows in when it is given a message and shrinks away without one.
RoundedBox {
    id: banner

    property string message

    objectName: "banner"
    width: words.width + 110
    height: 124
    radius: 62
    border { width: 4; color: "#fff6d6" }
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.goldLight }
        GradientStop { position: 1; color: "#d99f35" }
    }
    visible: scale > 0
    scale: message === "" ? 0 : 1
    onMessageChanged: if (message !== "") words.text = message

    Behavior on scale { NumberAnimation { duration: 250; easing.type: Easing.OutQuad } }

    Heading { id: words; anchors.centerIn: parent; color: Theme.textOnGold; style: Text.Normal }
}

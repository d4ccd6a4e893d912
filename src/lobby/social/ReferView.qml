import QtQuick
import Cardroom.Kit
import Cardroom.Lobby

Dialog {
    id: refer

    required property ReferScript controller

    panel: controller
    title: "Refer a friend"
    width: 1300
    height: 760

    Illustration { art: "lobby/friends"; headline: "Better with friends"; words: "Pass the link on and meet at a table." }
    Column {
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 676
        spacing: 26
        enabled: Scene.session.loggedIn

        Well {
            width: parent.width
            height: 200
            border.color: Theme.gold

            Heading { objectName: "codeText"; anchors { fill: parent; margins: 24; bottomMargin: 76 } text: refer.controller.codeText; horizontalAlignment: Text.AlignHCenter }
            Label { anchors { fill: parent; margins: 24; topMargin: 116 } text: refer.controller.weburl; color: Theme.textMuted; font.pixelSize: Theme.smallSize; horizontalAlignment: Text.AlignHCenter }
        }
        Button { objectName: "copyLink"; width: parent.width; kind: "dark"; icon: "icons/copy"; text: "Copy link"; onClicked: refer.controller.CopyCodeToClipBoard() }
        Button { objectName: "whatsappLink"; width: parent.width; kind: "green"; icon: "icons/chat"; text: "Send by WhatsApp"; onClicked: refer.controller.ShareWhatsapp() }
        Button { objectName: "shareLink"; width: parent.width; kind: "blue"; icon: "icons/share"; text: "Share"; onClicked: refer.controller.Share() }
    }
}

import QtQuick
import Cardroom.Kit
import Cardroom.Lobby

Dialog {
    id: share

    required property Share controller
    readonly property string link: controller.weburl

    panel: controller
    title: "Share"
    width: 1240
    height: 760

    Illustration { art: "lobby/aces"; headline: "Spread the word"; words: "Six classic games, one table of friends." }
    Column {
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 616
        spacing: 28

        Button { objectName: "whatsapp"; width: parent.width; kind: "green"; icon: "icons/chat"; text: "WhatsApp"; onClicked: share.controller.ShareToWhatsApp(share.link) }
        Button { objectName: "instagram"; width: parent.width; kind: "red"; icon: "icons/image"; text: "Instagram"; onClicked: share.controller.ShareToInstagram(share.link) }
        Button { objectName: "moreWays"; width: parent.width; kind: "blue"; icon: "icons/share"; text: "More ways"; onClicked: share.controller.ShareNative(share.link) }
        Button { objectName: "website"; width: parent.width; kind: "dark"; icon: "icons/next"; text: "Open the website"; onClicked: share.controller.OpenUrl(share.link) }
        Button { id: capture; objectName: "capture"; width: parent.width; kind: "dark"; icon: "icons/download"; text: "Save a screenshot"; onClicked: share.controller.OnClickShareButton(capture) }
    }
}

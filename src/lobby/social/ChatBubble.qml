import QtQuick
import Cardroom.Kit
import Cardroom.Native
import Cardroom.Lobby

// One message: the player's on the right in gold, support's on the left.
Item {
    id: line

    required property var row

    objectName: row.own ? "playerBubble" : "supportBubble"
    height: bubble.height

    Avatar { x: line.row.own ? parent.width - width : 0; width: 72; source: line.row.own ? (Scene.ui.screen(Destination.SignIn) as AuthenticationManager).userAvatar : "logo" }
    RoundedBox {
        id: bubble
        x: line.row.own ? parent.width - width - 88 : 88
        width: words.width + 56
        height: words.height + 34
        radius: 28
        color: line.row.own ? Theme.goldLight : Theme.feltLight

        Label {
            id: words
            anchors.centerIn: parent
            width: Math.min(implicitWidth, 760)
            text: line.row.message
            color: line.row.own ? Theme.textOnGold : Theme.text
            wrapMode: Text.Wrap
            elide: Text.ElideNone
        }
    }
}

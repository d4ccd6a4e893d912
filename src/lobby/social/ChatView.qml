import QtQuick
import Cardroom.Kit
import Cardroom.Lobby

Dialog {
    id: chat

    required property ChatManager controller

    panel: controller
    title: "Support chat"
    width: 1240
    height: 900

    RowList {
        id: bubbles
        anchors { fill: parent; bottomMargin: Theme.touchSize + 24 }
        panel: chat.controller
        emptyText: "Need a hand? Write to us below."
        delegate: ChatBubble { width: ListView.view.width - Theme.gap }
        onCountChanged: toNewest.restart()
        Component.onCompleted: toNewest.restart()
    }
    Connections { target: chat.controller.rows; function onModelReset() { toNewest.restart() } }
    // The list can be positioned only once it has taken the change in.
    Timer { id: toNewest; interval: 1; onTriggered: bubbles.positionViewAtEnd() }
    Field {
        objectName: "message"
        anchors { left: parent.left; right: send.left; rightMargin: Theme.gap; bottom: parent.bottom }
        placeholder: "Write a message"
        text: chat.controller.messageInput
        onEdited: chat.controller.messageInput = text
        onAccepted: chat.controller.SendMail()
    }
    Button { id: send; objectName: "send"; anchors { right: parent.right; bottom: parent.bottom } kind: "green"; icon: "icons/send"; text: "Send"; onClicked: chat.controller.SendMail() }
}

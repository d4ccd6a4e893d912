import QtQuick
import Cardroom.Kit
import Cardroom.Lobby

Dialog {
    id: view

    required property GiftRecieve controller

    panel: controller
    title: "Gifts"
    width: 1560
    height: 860

    GiftForm { width: 600; height: parent.height; form: view.controller.form }
    Heading { id: received; x: 636; height: 64; text: "Received"; font.pixelSize: Theme.largeSize }
    RowList {
        anchors { left: received.left; top: received.bottom; right: parent.right; bottom: parent.bottom; topMargin: 8; rightMargin: -Theme.gap }
        panel: view.controller
        emptyText: "No gifts are waiting."
        delegate: Well {
            id: gift

            required property int index
            required property var row

            objectName: "gift" + index
            width: ListView.view.width - Theme.gap
            height: 124

            Art { x: 16; anchors.verticalCenter: parent.verticalCenter; width: 88; height: 88; name: "lobby/gift" }
            NameLabel { objectName: "details"; x: 120; y: 18; width: collect.x - x - 12; height: 46; text: gift.row.details }
            Label { x: 120; y: 66; width: collect.x - x - 12; height: 36; text: gift.row.date; color: Theme.textMuted; font.pixelSize: Theme.smallSize }
            Button { id: collect; objectName: "collect"; anchors { right: parent.right; rightMargin: 18; verticalCenter: parent.verticalCenter } width: 190; kind: "green"; text: "Collect"; onClicked: view.controller.closeGift(gift.index) }
        }
    }
    GiftSentScreen { anchors.fill: parent; form: view.controller.form }
}

import QtQuick
import Cardroom.Kit
import Cardroom.Lobby

// Who gets a gift, and how much.
Well {
    id: well

    required property Gift_Script form

    function submit() {
        form.SendGit(amount.text, receiver.text)
    }

    Column {
        anchors { fill: parent; margins: 28; topMargin: 20 }
        spacing: 18

        Row {
            spacing: 20

            Art { width: 190; height: 190; name: "lobby/gift" }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8

                Heading { text: "Send a gift"; font.pixelSize: Theme.largeSize }
                Label { text: "You have"; color: Theme.textMuted; font.pixelSize: Theme.smallSize }
                CoinAmount { text: Scene.session.balance }
            }
        }
        Field { id: receiver; objectName: "receiver"; width: parent.width; icon: "mail"; placeholder: "Your friend's e-mail"; onAccepted: amount.input.forceActiveFocus() }
        Field { id: amount; objectName: "amount"; width: parent.width; icon: "gift"; placeholder: "Amount"; input { maximumLength: 9; inputMethodHints: Qt.ImhDigitsOnly } onAccepted: well.submit() }
        Label { objectName: "refusal"; width: parent.width; height: 84; text: well.form.refusal; color: Theme.lose; font.pixelSize: Theme.smallSize; wrapMode: Text.Wrap; horizontalAlignment: Text.AlignHCenter }
        Button { objectName: "sendGift"; width: parent.width; height: 96; enabled: !well.form.sending; text: "Send gift"; onClicked: well.submit() }
    }
}

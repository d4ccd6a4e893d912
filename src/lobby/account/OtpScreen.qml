import QtQuick
import Cardroom.Kit
import Cardroom.Lobby

// The phone number, and then the one-time password that was sent to it.
Column {
    id: screen

    required property Registration registration

    function verify() {
        registration.VerifyOtp(phone.text, code.text)
    }

    width: parent.width
    spacing: 24
    Component.onCompleted: phone.input.forceActiveFocus()

    Row {
        spacing: Theme.gap

        Well {
            width: 120
            height: Theme.touchSize

            Label { anchors.centerIn: parent; text: "+91"; font.bold: true }
        }
        Field {
            id: phone
            objectName: "phone"
            width: screen.width - 136
            icon: "phone"
            placeholder: "Phone number"
            input { maximumLength: 13; inputMethodHints: Qt.ImhDigitsOnly }
            onAccepted: if (screen.registration.resendSeconds < 0) screen.registration.sendSMS(text)
        }
    }
    Button { objectName: "sendCode"; visible: !screen.registration.codeSent; width: parent.width; text: "Send OTP"; onClicked: screen.registration.sendSMS(phone.text) }
    Column {
        visible: screen.registration.codeSent
        spacing: 24
        onVisibleChanged: if (visible) code.input.forceActiveFocus()

        Field { id: code; objectName: "otp"; width: screen.width; icon: "lock"; placeholder: "One-time password"; input.inputMethodHints: Qt.ImhDigitsOnly; onAccepted: screen.verify() }
        Button { objectName: "verify"; width: screen.width; text: "Verify"; onClicked: screen.verify() }
        Item {
            width: screen.width
            height: Theme.touchSize

            Row {
                anchors.centerIn: parent
                visible: screen.registration.resendSeconds >= 0

                Label { text: "Resend OTP in "; color: Theme.textMuted }
                Label { objectName: "resendSeconds"; text: screen.registration.resendSeconds; color: Theme.gold; font.bold: true }
            }
            Button { objectName: "resend"; anchors.fill: parent; visible: screen.registration.resendSeconds < 0; kind: "dark"; text: "Resend OTP"; onClicked: screen.registration.ResendBtnFunc(phone.text) }
        }
    }
    Label {
        width: parent.width
        text: "With the local server no text message is sent: the code is printed on the server's console."
        color: Theme.goldLight
        font.pixelSize: Theme.smallSize
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }
}

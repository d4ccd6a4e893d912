import QtQuick
import Cardroom.Kit
import Cardroom.Lobby

Dialog {
    id: login

    required property AuthenticationManager controller

    panel: controller

    function submit() {
        controller.Login(email.text, password.text)
    }

    title: "Login"
    width: 1360
    height: 800

    Illustration { art: "lobby/aces"; headline: "Take your seat"; words: "An account lets you send gifts, add cash and chat with support." }
    Column {
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 730
        spacing: 24

        Field { id: email; objectName: "loginEmail"; width: parent.width; icon: "mail"; placeholder: "E-mail"; onAccepted: password.input.forceActiveFocus() }
        PasswordField { id: password; objectName: "loginPassword"; width: parent.width; onAccepted: login.submit() }
        Button { objectName: "logIn"; width: parent.width; height: 100; text: "Login"; fontSize: Theme.largeSize; onClicked: login.submit() }
        Label { width: parent.width; height: 76; text: "New to Cardroom?"; color: Theme.textMuted; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignBottom }
        Row {
            spacing: 24

            Button { objectName: "signUp"; width: 353; kind: "green"; text: "Sign up"; onClicked: Scene.ui.screen(Destination.SignUp).popIn() }
            Button { objectName: "stayGuest"; width: 353; kind: "dark"; text: "Play as guest"; onClicked: login.closeRequested() }
        }
    }
    Connections {
        target: login.controller
        function onIncomplete() { [email, password].filter(field => !field.text).forEach(field => field.blink()) }
    }
}

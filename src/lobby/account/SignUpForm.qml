import QtQuick
import Cardroom.Kit
import Cardroom.Lobby

// The details of a new account, whose phone number has been confirmed.
Column {
    id: form

    required property Registration registration

    function submit() {
        registration.Register(name.text, email.text, password.text, privacy.checked)
    }

    width: parent.width
    spacing: 20
    onVisibleChanged: if (visible) name.input.forceActiveFocus()

    Field { id: name; objectName: "regName"; width: parent.width; icon: "user"; placeholder: "Name"; input.maximumLength: 24 }
    Field { id: email; objectName: "regEmail"; width: parent.width; icon: "mail"; placeholder: "E-mail" }
    Field { objectName: "regPhone"; width: parent.width; icon: "phone"; text: form.registration.verifiedPhone; input { readOnly: true; activeFocusOnTab: false } }
    PasswordField { id: password; objectName: "regPassword"; width: parent.width; onAccepted: form.submit() }
    Row {
        height: Theme.touchSize
        spacing: 10

        Toggle { id: privacy; objectName: "regPrivacyPolicy"; anchors.verticalCenter: parent.verticalCenter; onToggled: on => checked = on }
        Label { height: parent.height; leftPadding: 12; text: "I accept the" }
        Label {
            objectName: "readPrivacyPolicy"
            height: parent.height
            text: "Privacy Policy"
            color: Theme.gold
            font.underline: true

            TapArea { onTapped: Scene.util.openLink("about_privacy") }
        }
    }
    Button { objectName: "register"; width: parent.width; height: 100; enabled: !form.registration.registering; text: "Register"; fontSize: Theme.largeSize; onClicked: form.submit() }
    Connections {
        target: form.registration
        function onIncomplete() { [email, password, name].filter(field => !field.text).forEach(field => field.blink()) }
    }
}

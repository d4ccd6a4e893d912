import QtQuick
import Cardroom.Kit

// A field that masks its text until the eye at its end is tapped.
Field {
    id: field

    property bool passwordVisible

    function togglePasswordVisibility() {
        passwordVisible = !passwordVisible
    }

    placeholder: "Password"
    icon: "lock"
    rightPadding: Theme.touchSize
    input.echoMode: passwordVisible ? TextInput.Normal : TextInput.Password

    Art {
        objectName: "eye"
        anchors { right: parent.right; rightMargin: 22; verticalCenter: parent.verticalCenter }
        width: 44
        height: 44
        name: field.passwordVisible ? "icons/eye-off" : "icons/eye"

        TapArea { onTapped: field.togglePasswordVisibility() }
    }
}

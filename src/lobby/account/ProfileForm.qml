import QtQuick
import Cardroom.Kit
import Cardroom.Lobby

// Edits the picture, the name and the gender.
Item {
    id: form

    required property Profile profile

    component Gender: Button {
        // The number of the enumeration UserGender.
        property int value

        objectName: "gender" + text
        width: 212
        kind: form.profile.newGender === value ? "gold" : "dark"
    }

    Column {
        width: 460
        spacing: 20

        Avatar { anchors.horizontalCenter: parent.horizontalCenter; width: 380; source: form.profile.newUserSprite }
        Label { objectName: "fileName"; width: parent.width; height: 60; text: form.profile.fileNameText || "Your picture"; color: Theme.textMuted; font.pixelSize: Theme.smallSize; horizontalAlignment: Text.AlignHCenter }
        Row {
            spacing: 20

            Button { objectName: "defaults"; kind: "green"; text: "Defaults"; onClicked: form.profile.PushStack("avatars") }
            Button { objectName: "gallery"; kind: "green"; text: "Gallery"; onClicked: form.profile.GetImageFromDeviceAsync() }
        }
    }
    Column {
        anchors.right: parent.right
        width: 676
        spacing: Theme.gap

        Label { text: "Name"; font.bold: true }
        Field { objectName: "newName"; width: parent.width; icon: "user"; placeholder: "Name"; input.maximumLength: 24; text: form.profile.newName; onEdited: form.profile.newName = text }
        CoinAmount { size: Theme.smallSize; text: "A new name costs " + form.profile.nameChangeAmount + " coins" }
        Label { topPadding: 36; text: "Gender"; font.bold: true }
        Row {
            spacing: 20

            Gender { text: "Male"; value: 1; onClicked: form.profile.SelectGenderMale() }
            Gender { text: "Female"; value: 2; onClicked: form.profile.SelectGenderFemale() }
            Gender { text: "Other"; value: 3; onClicked: form.profile.SelectGenderOther() }
        }
    }
    Row {
        anchors { right: parent.right; bottom: parent.bottom }
        spacing: 20

        Button { objectName: "cancel"; width: 328; kind: "dark"; text: "Cancel"; onClicked: form.profile.PopStack() }
        Button { objectName: "save"; width: 328; enabled: !form.profile.saving; text: "Save"; onClicked: form.profile.sendUpdateRequest() }
    }
}

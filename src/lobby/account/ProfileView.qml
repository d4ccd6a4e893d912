import QtQuick
import Cardroom.Kit
import Cardroom.Lobby

Dialog {
    id: view

    required property Profile controller

    panel: controller
    title: ({ edit: "Edit profile", avatars: "Choose an avatar" })[controller.page] ?? "Profile"
    width: 1300
    height: 760

    ProfilePage { anchors.fill: parent; visible: view.controller.page === ""; onEditRequested: view.controller.PushStack("edit") }
    ProfileForm { anchors.fill: parent; visible: view.controller.page === "edit"; profile: view.controller }
    AvatarChooser { anchors.fill: parent; visible: view.controller.page === "avatars"; profile: view.controller }
}

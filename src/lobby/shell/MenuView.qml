import QtQuick
import Cardroom.Kit
import Cardroom.Lobby

Dialog {
    id: menu

    required property Panel controller

    panel: controller

    component Entry: Button {
        width: parent.width
        kind: "dark"
    }

    // Opens something else in the menu's place.
    function leaveFor(open) {
        open()
        controller.hide()
    }

    title: "Menu"
    width: 620
    height: 724

    Column {
        width: parent.width
        spacing: 22

        Entry { objectName: "menuNotices"; text: "Notice board"; icon: "icons/notice"; onClicked: menu.leaveFor(() => Scene.ui.screen(Destination.Notices).show()) }
        Entry { objectName: "menuHistory"; text: "History"; icon: "icons/history"; onClicked: menu.leaveFor(() => Scene.ui.screen(Destination.History).popIn()) }
        Entry { objectName: "menuShare"; text: "Share"; icon: "icons/share"; onClicked: centre => menu.leaveFor(() => Scene.popups.SharePanelAppearAnimation(centre)) }
        Entry { objectName: "menuHelp"; text: "Help"; icon: "icons/help"; onClicked: menu.leaveFor(() => (Scene.ui.screen(Destination.Settings) as UserSettings).OpenHelpPanel()) }
        Entry { objectName: "menuExit"; text: "Exit"; icon: "icons/exit"; onClicked: menu.leaveFor(() => Scene.ui.screen(Destination.Exit).popIn()) }
    }
    ParallelAnimation {
        running: true

        NumberAnimation { target: stretch; property: "xScale"; to: Theme.between(0.9, 1); duration: 2000; easing.type: Easing.InOutBack }
        NumberAnimation { target: stretch; property: "yScale"; to: Theme.between(1, 1.1); duration: 2000; easing.type: Easing.InOutBack }
    }
    transform: Scale { id: stretch; origin { x: menu.width / 2; y: menu.height / 2 } }
}

import QtQuick
import Cardroom.Kit
import Cardroom.Lobby

// The settings panel's pages, which snap into place under a swipe or the two arrows.
Dialog {
    id: settings

    required property UserSettings controller

    panel: controller
    title: ["Settings", "Help", "About"][controller.currentPanel]
    width: 1300
    height: 800

    ListView {
        id: pager
        x: 110
        width: 984
        height: 568
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveDuration: 200
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        currentIndex: settings.controller.currentPanel
        onMovementEnded: settings.controller.currentPanel = currentIndex
        model: ObjectModel {
            SoundPage { width: pager.width; height: pager.height; settings: settings.controller }
            LinksPage {
                width: pager.width
                height: pager.height
                text: "Read how each game is played, or get in touch with us."
                links: [{ key: "help_website", text: "Help pages" }, { key: "help_telegram", text: "Community" }]
            }
            LinksPage {
                width: pager.width
                height: pager.height
                text: "Every shuffle, die and wheel is uniform, and bots are always labelled as bots. Cardroom moves test money only."
                links: [{ key: "about_aboutus", text: "About us" }, { key: "about_website", text: "Website" },
                        { key: "about_privacy", text: "Privacy policy" }, { key: "about_terms", text: "Terms" }]
            }
        }
    }
    IconButton {
        objectName: "previousPage"
        anchors.verticalCenter: pager.verticalCenter
        visible: settings.controller.currentPanel > 0
        icon: "back"
        onClicked: settings.controller.DecrementCurrentPanel()
    }
    IconButton {
        objectName: "nextPage"
        anchors { right: parent.right; verticalCenter: pager.verticalCenter }
        visible: settings.controller.currentPanel + 1 < pager.count
        icon: "next"
        onClicked: settings.controller.IncrementCurrentPanel()
    }
    PageDots { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } count: pager.count; current: pager.currentIndex }
}

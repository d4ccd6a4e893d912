import QtQuick
import Cardroom.Kit
import Cardroom.Lobby

Dialog {
    id: board

    required property Notice controller

    panel: controller
    title: "Notice board"
    width: 1600
    height: 872

    Row {
        id: tabs
        spacing: 12

        Button { objectName: "welcomeTab"; width: 206; kind: board.controller.welcomeTab ? "gold" : "dark"; text: "Welcome"; onClicked: board.controller.WelcomScreen() }
        Button { objectName: "noticeTab"; width: 206; kind: board.controller.welcomeTab ? "dark" : "gold"; text: "Notices"; onClicked: board.controller.NoticeScreen() }
    }
    RowList {
        id: titles
        anchors { top: tabs.bottom; topMargin: 28; bottom: parent.bottom }
        width: tabs.width + Theme.gap
        panel: board.controller
        emptyText: "No notices here."
        delegate: Well {
            id: entry

            required property var row
            readonly property bool selected: board.controller.selected === row.number

            objectName: "notice" + row.number
            width: tabs.width
            height: 100
            color: selected ? Theme.feltLight : Theme.well
            border.color: selected ? Theme.gold : Theme.hairline

            Label { anchors { fill: parent; leftMargin: 26; rightMargin: 60 } text: entry.row.title; color: entry.selected ? Theme.goldLight : Theme.text; font.bold: true }
            Art { anchors { right: parent.right; rightMargin: 18; verticalCenter: parent.verticalCenter } visible: entry.selected; width: 36; height: 36; name: "icons/next" }
            TapArea { onTapped: board.controller.SetImageByButton(entry.row.number) }
        }
    }
    Well {
        anchors { left: titles.right; leftMargin: Theme.gap; right: parent.right; top: parent.top; bottom: parent.bottom }

        Flickable {
            anchors { fill: parent; margins: 8 }
            contentHeight: poster.height
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            FittedPicture { id: poster; objectName: "poster"; width: parent.width; source: board.controller.picture; pixels: board.controller.pictureSize }
        }
        ListState {
            visible: titles.count > 0 && !poster.visible
            status: board.controller.allImagesFetched ? "failed" : "loading"
            onRetry: board.controller.Fetch()
        }
    }
}

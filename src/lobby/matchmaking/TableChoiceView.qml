import QtQuick
import Cardroom.Kit
import Cardroom.Lobby

// A game's tiers or numbered tables, one row each.
Dialog {
    id: choice

    required property TableChoice controller

    panel: controller

    component Figure: Column {
        property alias caption: captionLabel.text
        property alias text: valueLabel.text

        anchors.verticalCenter: parent.verticalCenter
        width: 200
        visible: text !== ""

        Label { id: captionLabel; color: Theme.textMuted; font.pixelSize: Theme.tinySize }
        Label { id: valueLabel; color: Theme.goldLight; font { pixelSize: Theme.largeSize; weight: Font.Black } }
    }

    title: controller.title
    width: 1480
    height: 720

    GameTile { id: picture; y: (parent.height - height - (tabs.visible ? tabs.height + 32 : 0)) / 2; enabled: false; art: choice.controller.art; title: choice.title }
    Row {
        id: tabs
        anchors { top: picture.bottom; topMargin: 32 }
        visible: choice.controller.hasBotTab && Scene.matchmaker.online
        spacing: 12

        Button { objectName: "playersTab"; width: 194; kind: choice.controller.botTab ? "dark" : "green"; text: "Players"; onClicked: choice.controller.ShowTPCashPanel() }
        Button { objectName: "botsTab"; width: 194; kind: choice.controller.botTab ? "green" : "dark"; text: "Bots"; onClicked: choice.controller.ShowTPPracticePanel() }
    }
    Item {
        anchors { fill: parent; leftMargin: 440 }

        ListState { status: "ready"; count: rows.count; emptyText: "No table of this game is open right now." }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            spacing: Theme.gap

            Repeater {
                id: rows
                model: choice.controller.entries

                Well {
                    id: row

                    required property var modelData
                    readonly property bool tier: modelData.entry !== ""

                    width: parent.width
                    height: 120

                    Row {
                        x: 36
                        height: parent.height

                        Heading { visible: !row.tier; width: 300; height: parent.height; text: "Table " + (row.modelData.index + 1); font.pixelSize: Theme.largeSize }
                        Figure { objectName: "players" + row.modelData.index; caption: "Players online"; text: row.modelData.players }
                        Figure { caption: row.modelData.maxPot ? "Boot" : "Entry"; text: row.modelData.entry }
                        Figure { caption: "Pot limit"; text: row.modelData.maxPot }
                    }
                    Button {
                        objectName: "play" + row.modelData.index
                        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                        text: "Play"
                        onClicked: choice.controller.choose(row.modelData.index)
                    }
                }
            }
        }
    }
}

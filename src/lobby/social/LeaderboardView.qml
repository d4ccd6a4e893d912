import QtQuick
import Cardroom.Kit
import Cardroom.Native
import Cardroom.Lobby

Dialog {
    id: view

    required property RankScreen controller

    panel: controller
    title: "Leaderboard"
    width: 1460
    height: 880

    Illustration { width: 440; art: "lobby/trophy"; headline: "Top of the table"; words: "Real players, ranked by the coins they hold." }
    RowList {
        anchors { fill: parent; leftMargin: 468; rightMargin: -Theme.gap }
        panel: view.controller
        emptyText: "Nobody has played yet."
        spacing: 10
        delegate: Well {
            id: place

            required property int index
            required property var row
            readonly property var medal: [Theme.gold, "#cfd8dc", "#d08c52"][index]

            objectName: "place" + (index + 1)
            width: ListView.view.width - Theme.gap
            height: 88
            color: medal ? "#30e9bd58" : Theme.well

            RoundedBox { anchors.centerIn: number; visible: place.medal !== undefined; width: 62; height: 62; radius: 31; color: place.medal ?? "transparent"; border { width: 3; color: "#80ffffff" } }
            Label { id: number; objectName: "rank"; x: 8; width: 104; height: parent.height; text: place.index + 1; color: place.medal ? Theme.textOnGold : Theme.textMuted; font.weight: Font.Black; horizontalAlignment: Text.AlignHCenter }
            NameLabel { objectName: "name"; x: 124; width: 470; height: parent.height; text: place.row.name }
            Label { objectName: "points"; anchors { right: coin.left; rightMargin: 12 } width: 210; height: parent.height; text: place.row.coins; color: Theme.goldLight; font.weight: Font.Black; horizontalAlignment: Text.AlignRight }
            Art { id: coin; anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter } width: 40; height: 40; name: "coin" }
        }
    }
}

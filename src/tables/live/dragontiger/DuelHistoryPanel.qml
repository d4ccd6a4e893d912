import QtQuick
import Cardroom.Kit
import Cardroom.Native
import Cardroom.Tables

// The detailed history: the share of wins, the last twenty rounds, the road of streaks and the list of cards.
Dialog {
    id: panel

    required property DragonTigerHistory history

    width: 1720
    height: 850
    title: "Past rounds"

    component Caption: Label { color: Theme.textMuted; font { pixelSize: Theme.smallSize; bold: true } }

    Column {
        width: 1196
        spacing: 12

        Caption { text: "Wins in the last 20 rounds" }
        RoundedBox {
            objectName: "last20percentage"
            width: parent.width
            height: 64
            radius: 14
            color: DuelSides.colors[DuelSides.dragon]

            RoundedBox { width: parent.width * panel.history.tigerShare; height: parent.height; radius: 14; color: DuelSides.colors[DuelSides.tiger] }
            Label { x: 24; height: parent.height; text: "Tiger"; font.bold: true }
            Label { objectName: "tiger%Text"; x: 116; height: parent.height; text: panel.history.tigerPercent + "%"; font.weight: Font.Black }
            Label { x: parent.width - width - 24; height: parent.height; text: "Dragon"; font.bold: true }
            Label { objectName: "dragon%Text"; x: parent.width - width - 148; height: parent.height; text: panel.history.dragonPercent + "%"; font.weight: Font.Black }
        }
        Caption { topPadding: 10; text: "Last 20 rounds, newest on the right" }
        DuelMarks { objectName: "last20"; sides: panel.history.last20 }
        Caption { topPadding: 10; text: "Streaks" }
        DuelMarks { objectName: "detailedbord"; sides: panel.history.road }
    }
    DuelCardList { anchors.right: parent.right; width: 390; height: parent.height; history: panel.history }
}

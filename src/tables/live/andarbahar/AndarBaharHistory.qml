pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Kit
import Cardroom.Native
import Cardroom.Tables

// The past rounds: the last eight by their cards, each side's share of the wins, and the road of a hundred.
Well {
    id: history

    required property MultiABController controller
    readonly property var winsidecolors: [Theme.blue, Theme.red]
    readonly property var details: controller.details
    readonly property var road: controller.detailedbord

    objectName: "history"
    width: 1440
    height: 140

    Label { x: 24; y: 12; text: "Last rounds"; color: Theme.textMuted; font.pixelSize: Theme.tinySize }
    Row {
        x: 24
        y: 52
        spacing: 8

        Repeater {
            model: history.controller.last20

            RoundedBox {
                id: slot

                required property var modelData
                required property int index

                width: 54
                height: 72
                radius: 9
                color: history.winsidecolors[modelData.side] ?? Theme.well
                border { width: index === 7 && modelData.side >= 0 ? 3 : 1; color: border.width > 1 ? Theme.goldLight : Theme.hairline }

                Label { anchors.fill: parent; text: slot.modelData.rank; font.weight: Font.Black; horizontalAlignment: Text.AlignHCenter }
            }
        }
    }
    Grid {
        x: 548
        y: 12
        columns: 3

        Repeater {
            model: ["Joker " + history.controller.jokerRank, "Andar", "Bahar",
                "Last 8", history.details.la, history.details.rb,
                "Last 100", history.details.lh, history.details.rh]

            Label {
                required property string modelData
                required property int index

                width: 112
                height: 38
                text: modelData
                color: [index === 0 ? Theme.goldLight : Theme.textMuted, "#8fc1ff", Theme.lose][index % 3]
                font { pixelSize: 24; bold: index % 3 > 0 }
                horizontalAlignment: index % 3 > 0 ? Text.AlignHCenter : Text.AlignLeft
            }
        }
    }
    Grid {
        anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
        rows: 5
        flow: Grid.TopToBottom
        spacing: 3

        Repeater {
            model: 100

            RoundedBox { required property int index; width: 22; height: 22; radius: 11; color: history.winsidecolors[history.road[index]] ?? "#14ffffff" }
        }
    }
}

import QtQuick
import Cardroom.Kit
import Cardroom.Native

// One player's hand in the result. A green bar lies under each group that counts.
Well {
    id: row

    property var hand

    height: 166
    color: hand.won ? "#1f9a5c" : Theme.well
    border.color: hand.won ? Theme.goldLight : Theme.hairline

    Column {
        x: 28
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        Row {
            spacing: 12

            BotBadge { anchors.verticalCenter: parent.verticalCenter; visible: row.hand.bot }
            NameLabel { width: 360 - x; height: 56; text: row.hand.name }
        }
        Label {
            text: row.hand.packed ? "Packed" : (row.hand.won ? "Winner · " : "") + row.hand.count + (row.hand.count === 1 ? " valid group" : " valid groups")
            color: row.hand.won ? Theme.goldLight : Theme.textMuted
            font { pixelSize: Theme.smallSize; bold: true }
        }
    }
    Row {
        x: 400
        y: 12
        spacing: 36

        Repeater {
            model: row.hand.groups

            Column {
                id: group

                required property var modelData

                spacing: 8

                Row {
                    spacing: -36

                    Repeater {
                        model: group.modelData.faces

                        PlayingCard {
                            required property string modelData

                            width: 94
                            face: modelData
                            dimmed: row.hand.packed
                        }
                    }
                }
                RoundedBox { width: 36 + 58 * group.modelData.faces.length; height: 7; radius: 3; visible: group.modelData.counts && !row.hand.packed; color: Theme.win }
            }
        }
    }
}

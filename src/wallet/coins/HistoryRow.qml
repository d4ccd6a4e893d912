import QtQuick
import Cardroom.Kit

// One line of the history's table, or its heading.
Row {
    id: row

    property var cells
    property bool heading
    readonly property var widths: [340, 270, 250, 150, 130, 190, 230]

    height: 68

    Repeater {
        model: row.cells

        Label {
            id: cell

            required property int index
            required property var modelData
            readonly property bool numeric: index >= 3 && index <= 5

            width: row.widths[index]
            height: row.height
            leftPadding: index === 6 ? 56 : 24
            text: modelData
            color: row.heading ? Theme.gold : Theme.text
            font { pixelSize: Theme.smallSize + 2; bold: row.heading || index === 5 }
            horizontalAlignment: numeric ? Text.AlignRight : Text.AlignLeft
        }
    }
}

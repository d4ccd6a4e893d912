import QtQuick
import Cardroom.Kit

// One line of a bill: what it is on the left, how much on the right.
Item {
    id: line

    property alias label: label.text
    property string text
    property bool total

    width: parent.width
    height: total ? 76 : 54

    Rectangle { visible: line.total; y: 6; width: parent.width; height: 2; color: Theme.hairline }
    Label { id: label; anchors.bottom: parent.bottom; height: 54; color: line.total ? Theme.text : Theme.textMuted; font.bold: line.total }
    Label {
        anchors { right: parent.right; bottom: parent.bottom }
        height: 54
        text: line.text
        color: line.total ? Theme.goldLight : Theme.text
        font { pixelSize: line.total ? Theme.largeSize : Theme.bodySize; weight: Font.Black }
    }
}

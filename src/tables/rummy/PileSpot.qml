import QtQuick
import Cardroom.Kit

// The marked place of a pile, which can be tapped to draw from it.
Well {
    id: spot

    property string caption
    readonly property point centre: Qt.point(x + width / 2, y + height / 2)
    signal tapped

    width: 140
    height: 196
    radius: 12

    Label {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 16 }
        text: spot.caption
        color: Theme.goldLight
        font { pixelSize: Theme.tinySize + 2; bold: true }
    }
    MouseArea { anchors { fill: parent; margins: -20 } cursorShape: Qt.PointingHandCursor; onClicked: spot.tapped() }
}

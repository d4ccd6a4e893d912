import QtQuick
import Cardroom.Kit
import Cardroom.Native

// A plate that slides in from the side while it has a line to show, and slides away with its last line.
RoundedBox {
    id: alert

    property string line
    // Where it waits, relative to the middle of the stage.
    property real awayX: -3000
    property real offset: line ? 0 : awayX
    property int slideInMs: 500
    property int slideOutMs: 1000

    x: (parent.width - width) / 2 + offset
    width: 640
    height: 136
    radius: Theme.radius
    visible: offset !== awayX
    color: Theme.night
    border { width: 3; color: Theme.gold }
    onLineChanged: if (line) words.text = line

    Behavior on offset {
        id: slide

        NumberAnimation {
            duration: slide.targetValue === 0 ? alert.slideInMs : alert.slideOutMs
            easing.type: slide.targetValue === 0 ? Easing.OutQuint : Easing.InCubic
        }
    }

    Heading {
        id: words
        objectName: "line"
        anchors { fill: parent; margins: 24 }
        fontSizeMode: Text.HorizontalFit
        horizontalAlignment: Text.AlignHCenter
    }
}

import QtQuick
import Cardroom.Kit
import Cardroom.Native

// The plate at the head of the table, with the clock and the line that says what is going on.
RoundedBox {
    id: board

    // Negative while there is nothing to count.
    property int clock: -1
    property alias text: line.text
    property bool urgent
    property alias textScale: line.scale
    // What is left of the time, from 1 to 0, as a ring around the clock. Negative for no ring.
    property real fill: -1

    function shake() {
        shaking.restart()
    }

    x: (parent.width - width) / 2
    y: 112
    width: 620
    height: 86
    radius: height / 2
    color: Theme.night
    border { width: 3; color: Theme.gold }

    RoundedBox {
        id: face

        property real strength: 0

        x: -6 + strength * Math.sin(strength * 47)
        y: -6 + strength * Math.cos(strength * 31) / 2
        width: 98
        height: width
        radius: width / 2
        color: board.urgent ? Theme.red : Theme.feltLight
        border { width: 5; color: Theme.gold }

        TurnRing { anchors.centerIn: parent; width: 92; visible: board.fill >= 0; progress: Math.max(0, board.fill) }
        Label { objectName: "clock"; anchors.centerIn: parent; text: board.clock < 0 ? "–" : board.clock; font { pixelSize: 48; weight: Font.Black } }
        NumberAnimation { id: shaking; target: face; property: "strength"; from: 10; to: 0; duration: 5000 }
    }
    Label {
        id: line
        objectName: "boardText"
        anchors { fill: parent; margins: 6; leftMargin: 104; rightMargin: 36 }
        color: Theme.goldLight
        font { pixelSize: Theme.bodySize; bold: true }
        fontSizeMode: Text.Fit
        minimumPixelSize: Theme.tinySize
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }
}

import QtQuick
import Cardroom.Native

// A short notice over a table, such as why a bet was refused. It takes no taps.
RoundedBox {
    id: popup

    property alias text: label.text

    function show(message) {
        text = message
        life.restart()
    }

    implicitWidth: label.width + 120
    implicitHeight: label.height + 56
    visible: life.running
    radius: Theme.radius
    color: "#f003140d"
    border { width: 3; color: Theme.gold }

    Label {
        id: label
        anchors.centerIn: parent
        width: Math.min(implicitWidth, 1400)
        color: Theme.goldLight
        font { pixelSize: Theme.largeSize; bold: true }
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }
    SequentialAnimation {
        id: life
        NumberAnimation { target: popup; property: "opacity"; from: 0; to: 1; duration: 750; easing.type: Easing.OutQuad }
        PauseAnimation { duration: 750 }
    }
}

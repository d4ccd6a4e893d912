import QtQuick
import Cardroom.Kit
import Cardroom.Native

// Where the invented crowd's chips come from and go back to.
RoundedBox {
    objectName: "botsMarker"
    width: 140
    height: 120
    radius: Theme.radius
    color: Theme.night
    border { width: 2; color: Theme.textMuted }

    Repeater {
        model: 3

        Chip { required property int index; x: 43; y: 20 - 6 * index; width: 54; decoration: true }
    }
    Label {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
        text: "Bots"
        font { pixelSize: Theme.smallSize; weight: Font.Black }
    }
}

import QtQuick
import Cardroom.Kit
import Cardroom.Native

// Lies under one group of the hand and says whether it counts.
Well {
    id: mark

    property var group
    property bool loose
    readonly property bool counts: !loose && (group?.valid ?? false)

    radius: 14

    Behavior on x { enabled: mark.visible; NumberAnimation { duration: 180; easing.type: Easing.OutQuad } }
    Behavior on width { enabled: mark.visible; NumberAnimation { duration: 180; easing.type: Easing.OutQuad } }

    RoundedBox {
        y: parent.height + 12
        width: parent.width
        height: 36
        radius: 18
        color: mark.loose ? "#b003140d" : mark.counts ? Theme.win : Theme.red

        Label {
            objectName: "verdict"
            anchors.centerIn: parent
            text: mark.loose ? "Loose cards" : mark.counts ? "Valid" : "Invalid"
            color: mark.loose ? Theme.textMuted : mark.counts ? Theme.night : Theme.text
            font { pixelSize: Theme.tinySize + 2; weight: Font.Black }
        }
    }
}

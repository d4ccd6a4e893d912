import QtQuick
import Cardroom.Native

// A round button with a line icon from assets/icons, and optionally a caption under it.
Item {
    id: button

    property string icon
    property string caption
    readonly property alias picture: picture

    signal clicked(point centre)

    implicitWidth: caption ? 136 : Theme.touchSize
    implicitHeight: caption ? 122 : Theme.touchSize
    opacity: enabled ? 1 : 0.45
    scale: area.pressed ? 0.92 : 1

    Behavior on scale { NumberAnimation { duration: 70 } }

    RoundedBox {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(button.width, Theme.touchSize)
        height: width
        radius: width / 2
        border { width: 2; color: Theme.goldDark }
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.feltLight }
            GradientStop { position: 1; color: Theme.feltDark }
        }

        Art { id: picture; anchors.centerIn: parent; name: "icons/" + button.icon; width: 50; height: 50 }
    }
    Label {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        text: button.caption
        color: Theme.goldLight
        font { pixelSize: Theme.tinySize + 2; bold: true }
    }
    TapArea { id: area; onTapped: centre => button.clicked(centre) }
}

import QtQuick
import Cardroom.Native

// A slider from 0 to 1. It only asks for a new value; its owner sets it.
Item {
    id: slider

    property real value

    signal moved(real value)

    implicitWidth: 560
    implicitHeight: Theme.touchSize

    Well { anchors.verticalCenter: parent.verticalCenter; width: parent.width; height: 22; radius: 11 }
    RoundedBox { anchors.verticalCenter: parent.verticalCenter; width: knob.x + knob.width / 2; height: 22; radius: 11; color: Theme.gold }
    Art { id: knob; x: slider.value * (slider.width - width); anchors.verticalCenter: parent.verticalCenter; width: 64; height: 64; name: "coin" }
    MouseArea {
        function follow(mouse) {
            slider.moved(Math.max(0, Math.min(1, (mouse.x - knob.width / 2) / (width - knob.width))))
        }

        anchors.fill: parent
        preventStealing: true
        onPressed: mouse => follow(mouse)
        onPositionChanged: mouse => follow(mouse)
    }
}

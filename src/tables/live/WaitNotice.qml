import QtQuick
import Cardroom.Kit
import Cardroom.Native

// The line that pulses and blinks between two rounds.
RoundedBox {
    id: notice

    objectName: "waitNotice"
    x: (parent.width - width) / 2
    y: 700
    width: 820
    height: 84
    radius: height / 2
    color: "#d903140d"
    border { width: 2; color: Theme.gold }

    Heading { id: words; anchors.centerIn: parent; text: "Please Wait betting will start soon"; font.pixelSize: Theme.largeSize }
    ParallelAnimation {
        running: notice.visible
        loops: Animation.Infinite

        SequentialAnimation {
            NumberAnimation { target: notice; property: "scale"; from: 1; to: 1.2; duration: 500; easing.type: Easing.InOutSine }
            PauseAnimation { duration: 500 }
            NumberAnimation { target: notice; property: "scale"; to: 1; duration: 500; easing.type: Easing.InOutSine }
            PauseAnimation { duration: 500 }
        }
        SequentialAnimation {
            loops: 2

            PropertyAction { target: words; property: "opacity"; value: 0.35 }
            PauseAnimation { duration: 250 }
            PropertyAction { target: words; property: "opacity"; value: 1 }
            PauseAnimation { duration: 250 }
        }
    }
}

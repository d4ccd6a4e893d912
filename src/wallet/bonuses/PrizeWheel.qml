import QtQuick
import Cardroom.Kit
import Cardroom.Native

// The lucky wheel under its pointer. Segment k lies k steps clockwise from the top.
Item {
    id: wheel

    property var numbers
    property bool won
    property color tint: "transparent"
    readonly property real stepDegrees: 360 / numbers.length

    function spinTo(segment, seconds) {
        const turns = 6
        spin.from = disc.rotation % 360
        spin.to = 360 * turns - segment * stepDegrees
        spin.duration = seconds * 1000
        spin.restart()
    }

    width: 760
    height: 760

    Art {
        id: disc

        objectName: "disc"
        anchors.fill: parent
        name: "wallet/wheel"

        RoundedBox {
            anchors { fill: parent; margins: 40 }
            radius: width / 2
            color: wheel.tint

            Behavior on color { ColorAnimation { duration: 400 } }
        }
        Repeater {
            model: wheel.numbers

            Item {
                id: slice

                required property int index
                required property var modelData

                anchors.fill: parent
                rotation: index * wheel.stepDegrees

                Label {
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: -252
                    rotation: -90
                    text: slice.modelData
                    font { pixelSize: 46; weight: Font.Black }
                    style: Text.Raised
                    styleColor: "#90000000"
                }
            }
        }
    }
    Art {
        objectName: "winIndicator"
        anchors.fill: parent
        visible: wheel.won
        name: "wallet/wheel-win"

        NumberAnimation on opacity { running: wheel.won; from: 1; to: 0.55; duration: 500; loops: Animation.Infinite }
    }
    Art { anchors.fill: parent; name: "wallet/wheel-frame" }
    Art { anchors.centerIn: parent; width: 120; height: 120; name: "coin" }
    NumberAnimation { id: spin; target: disc; property: "rotation"; easing.type: Easing.OutCubic }
    NumberAnimation on scale { from: 0.5; to: 1; duration: 500; easing.type: Easing.OutBack }
}

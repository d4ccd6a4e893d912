pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Kit
import Cardroom.Native

// The tiger and the dragon rush at each other when betting closes. It plays whenever it is shown.
Item {
    id: clash

    // How far apart the two still are, from 1 to 0.
    property real gap: 1

    width: 1300
    height: 360
    onVisibleChanged: visible ? rush.restart() : rush.stop()

    Rectangle {
        anchors.centerIn: parent
        width: parent.width
        height: 250 * (1 - clash.gap)
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#00c8561c" }
            GradientStop { position: 0.22; color: "#f0a53f10" }
            GradientStop { position: 0.5; color: "#f0180c14" }
            GradientStop { position: 0.78; color: "#f01d4c94" }
            GradientStop { position: 1; color: "#002a64b8" }
        }
    }
    RoundedBox { id: flash; anchors.centerIn: parent; width: 200; height: 200; radius: 100; color: Theme.goldLight; opacity: 0 }
    Repeater {
        model: [DuelSides.tiger, DuelSides.dragon]

        Art {
            required property int modelData
            anchors { centerIn: parent; horizontalCenterOffset: (modelData - 1) * (290 + 600 * clash.gap) }
            name: DuelSides.emblems[modelData]
            mirror: modelData === DuelSides.dragon
            width: 330
            height: 330
        }
    }
    Heading { id: versus; anchors.centerIn: parent; text: "VS"; font { pixelSize: 150; italic: true } }

    SequentialAnimation {
        id: rush
        PropertyAction { target: versus; property: "scale"; value: 0 }
        ParallelAnimation {
            NumberAnimation { target: clash; property: "opacity"; from: 0; to: 1; duration: 250 }
            NumberAnimation { target: clash; property: "gap"; from: 1; to: 0; duration: 450; easing.type: Easing.InCubic }
        }
        ParallelAnimation {
            NumberAnimation { target: versus; property: "scale"; from: 2.4; to: 1; duration: 500; easing.type: Easing.OutBounce }
            NumberAnimation { target: flash; property: "scale"; from: 0.4; to: 3.5; duration: 500; easing.type: Easing.OutCubic }
            NumberAnimation { target: flash; property: "opacity"; from: 0.9; to: 0; duration: 500 }
        }
        PauseAnimation { duration: 1200 }
        NumberAnimation { target: clash; property: "opacity"; to: 0; duration: 400 }
    }
}

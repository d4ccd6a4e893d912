import QtQuick
import Cardroom.Kit
import Cardroom.Native

// The ribbon that sweeps across the table when betting is about to open, and when it closes.
Rectangle {
    id: banner

    property bool start
    readonly property color tint: start ? "#0a4d2f" : "#5e0f17"

    function run(isStart) {
        start = isStart
        sweep.restart()
    }

    objectName: start ? "startBanner" : "stopBanner"
    y: 470
    width: 1920
    height: 140
    visible: sweep.running
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0.08; color: Qt.alpha(banner.tint, 0) }
        GradientStop { position: 0.3; color: banner.tint }
        GradientStop { position: 0.7; color: banner.tint }
        GradientStop { position: 0.92; color: Qt.alpha(banner.tint, 0) }
    }

    Repeater {
        model: [0, banner.height - 4]

        RoundedBox { required property int modelData; x: 440; y: modelData; width: 1040; height: 4; radius: 2; color: Theme.gold }
    }
    Heading { anchors.centerIn: parent; text: banner.start ? "Start Betting" : "Stop Betting"; font.pixelSize: Theme.hugeSize }
    SequentialAnimation {
        id: sweep

        NumberAnimation { target: banner; property: "x"; from: -3000; to: 0; duration: 1000; easing.type: Easing.OutQuad }
        PauseAnimation { duration: 1000 }
        NumberAnimation { target: banner; property: "x"; to: 3000; duration: 1000; easing.type: Easing.OutQuad }
    }
}

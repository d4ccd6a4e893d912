import QtQuick
import Cardroom.Kit
import Cardroom.Native
import Cardroom.Tables

// The wheel's place on the stage. It rests in a corner so that the board can be wide, comes forward for a
// spin, and shows the number on its hub before it goes back.
Item {
    id: stage

    required property SpawnCoins controller
    required property RouletteLayout layout
    readonly property int number: controller.winningNumber
    readonly property real restingScale: 0.32
    // From 0 in the corner to 1 in the middle.
    property real nearness: controller.spinning || lingering.running ? 1 : 0

    function between(resting, near) {
        return resting + (near - resting) * nearness
    }

    anchors.fill: parent

    Behavior on nearness { NumberAnimation { duration: 450; easing.type: Easing.InOutCubic } }

    PauseAnimation { id: lingering; duration: 600 }
    Rectangle { anchors { fill: parent; margins: -Theme.bleed } visible: stage.nearness > 0; color: Theme.scrim; opacity: 0.8 * stage.nearness }
    RouletteWheel {
        x: stage.between(166, 960) - width / 2
        y: stage.between(256, 590) - height / 2
        width: 900
        scale: stage.between(stage.restingScale, 1)
        restingScale: stage.restingScale
        detailed: stage.nearness > 0
        motion: stage.controller.wheel

        RoundedBox {
            anchors.centerIn: parent
            width: 300
            height: width
            radius: width / 2
            visible: stage.number >= 0
            scale: visible ? 1 : 0
            color: stage.layout.colourOf(stage.number)
            border { width: 12; color: Theme.gold }

            Behavior on scale { NumberAnimation { duration: 250; easing.type: Easing.OutBack } }

            Heading { objectName: "winningNumber"; anchors.centerIn: parent; text: stage.number; color: Theme.text; font.pixelSize: 170 }
        }
    }

    onNumberChanged: if (number >= 0) lingering.restart()
}

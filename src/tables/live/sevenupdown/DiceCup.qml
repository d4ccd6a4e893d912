pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Kit
import Cardroom.Tables

// The cup and the two dice of a `Dice`. The cup rattles, tips the dice out, and their total appears.
Item {
    id: tray

    required property Dice dice
    readonly property bool resting: dice.stage === "resting"
    readonly property bool thrown: dice.stage !== "hidden" && dice.stage !== "shaking"
    // How far the dice have come from the cup, from 0 to 1.
    property real out: thrown ? 1 : 0
    property real rattle
    // The strength of the dice's shake, which dies down during the roll.
    property real shake
    // From 1 to 0 as the resting dice fade out.
    property real fade

    width: 580
    height: 200
    onRestingChanged: fade = 1
    Component.onCompleted: fade = 1

    Behavior on out { enabled: tray.out < 1; NumberAnimation { duration: 600; easing.type: Easing.OutQuad } }
    NumberAnimation on rattle { running: tray.dice.stage === "shaking"; from: 0; to: 20 * Math.PI; duration: 2000 }
    NumberAnimation on shake { running: tray.dice.stage === "rolling"; from: 25; to: 0; duration: 2000 }
    NumberAnimation on fade { running: tray.resting; from: 1; to: 0; duration: 8000; easing.type: Easing.InExpo }

    Well { anchors.fill: parent; radius: 60; border { width: 3; color: Theme.goldDark } }
    Repeater {
        model: 2

        Die {
            required property int index

            objectName: "dice" + (index + 1)
            width: 112
            x: 50 + (150 + 126 * index) * tray.out + tray.shake * Math.sin(tray.shake + 2 * index)
            y: 44 + tray.shake * Math.cos(1.3 * tray.shake + index)
            visible: tray.thrown
            scale: tray.out
            opacity: tray.fade
            rotation: tray.resting ? 0 : 360 * tray.out + (index ? 29 : -43) * tray.shake
            value: index ? tray.dice.second : tray.dice.first
        }
    }
    Art {
        readonly property real sway: tray.dice.stage === "shaking" ? Math.sin(tray.rattle) : 0

        name: "live/dice-cup"
        x: 216 - 186 * tray.out + 16 * sway
        y: 16
        width: 148
        height: 166
        rotation: 12 * sway - 24 * tray.out
    }
    Heading {
        objectName: "diceTotal"
        x: 446
        width: 120
        height: parent.height
        visible: tray.resting
        opacity: tray.fade
        text: tray.dice.twoDiceTotalOutcome
        font.pixelSize: Theme.hugeSize
        horizontalAlignment: Text.AlignHCenter
    }
}

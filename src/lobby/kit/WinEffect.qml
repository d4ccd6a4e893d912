import QtQuick
import Cardroom.Native

// Pops a round's result as a signed amount on a puff of smoke. A win also gets a ripple and sparkles.
Item {
    id: effect

    // In whole seconds.
    property int effectDuration: 3
    property int amount
    readonly property bool won: amount >= 0
    readonly property int fadeMs: effectDuration * 1000 / 2.22
    readonly property int holdMs: Math.floor(effectDuration / 2) * 1000

    // A new result takes the place of one that is still showing.
    function startEffect(result) {
        amount = result
        group.opacity = 1
        amountText.anchors.verticalCenterOffset = 0
        run.restart()
        life.restart()
        if (won)
            borderanim.startBorderAnimation()
    }

    width: 200
    height: 120
    visible: life.running

    AnimBorder { id: borderanim; anchors.centerIn: parent; width: 230; height: 230; isoutanim: false }
    Item {
        id: group
        anchors.fill: parent

        Art { id: smokeImage; anchors.centerIn: parent; width: 260; height: 200; name: effect.won ? "effects/smoke-win" : "effects/smoke-loss" }
        Sparkles { id: sparkles; objectName: "sparkles"; anchors.centerIn: parent; visible: effect.won }
        RoundedBox {
            anchors.centerIn: amountText
            width: amountText.width + 36
            height: 58
            radius: 29
            color: "#d803140d"
            border { width: 2; color: amountText.color }
        }
        Label {
            id: amountText
            objectName: "winAmount"
            anchors.centerIn: parent
            text: (effect.won ? "+" : "") + effect.amount
            color: effect.won ? "#ffe27a" : Theme.lose
            font { pixelSize: 44; weight: Font.Black }
        }
    }
    SequentialAnimation {
        id: life
        PauseAnimation { duration: effect.holdMs + effect.effectDuration * 500 }
    }
    ParallelAnimation {
        id: run
        NumberAnimation { target: group; property: "scale"; from: 0.6; to: 1; duration: effect.fadeMs; easing.type: Easing.OutQuad }
        NumberAnimation { target: smokeImage; property: "opacity"; from: 1; to: 0; duration: effect.fadeMs; easing.type: Easing.OutQuad }
        NumberAnimation { target: sparkles; property: "progress"; from: 0; to: 1; duration: effect.fadeMs; easing.type: Easing.OutQuad }
        SequentialAnimation {
            PauseAnimation { duration: effect.holdMs }
            ParallelAnimation {
                NumberAnimation {
                    target: amountText
                    property: "anchors.verticalCenterOffset"
                    to: -65
                    duration: Math.floor(effect.effectDuration / 3) * 1000
                    easing.type: Easing.OutQuad
                }
                NumberAnimation { target: group; property: "opacity"; to: 0; duration: effect.fadeMs; easing.type: Easing.InQuad }
            }
        }
    }
}

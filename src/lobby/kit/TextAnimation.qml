import QtQuick

// Animates the text that it is placed in with one of fifteen presets, for as long as that text shows:
//     Heading { text: "You win"; TextAnimation { animationType: TextAnimation.Bounce } }
// It moves the text by transforms, so anchors and layouts are not disturbed, and always about its rest position.
// The presets that only move work on any item.
Item {
    id: animation

    enum AnimationType { None, Fade, Scale, Rotate, Punch, Wiggle, Bounce, Typewriter, Shake, Wave, Rainbow, ZoomInOut, Flip, Swing, Floating, PopIn }

    property int animationType: TextAnimation.None
    // In seconds.
    property real duration: 1
    property real strength: 1
    property bool loop: true
    // These three take effect at the next start.
    property int vibrato: 10
    property int loopType: TextPresets.Yoyo
    // Takes and gives a share from 0 to 1.
    property var ease: TextPresets.inOutSine

    function restartAnimation() {
        killTweens()
        if (!pose.ready || !visible || animationType === TextAnimation.None)
            return
        const preset = TextPresets.all[animationType]
        if (animationType !== TextAnimation.Typewriter)
            pose.typed = -1
        if (animationType === TextAnimation.Typewriter && pose.typed < 0)
            pose.fullText = (parent as Text)?.text
        if (animationType === TextAnimation.Rainbow)
            pose.startColor = parent.color
        run.plan = TextPresets.plan(preset, { duration, strength, vibrato, loop, loopType, ease })
        const legs = Math.min(run.plan.legs, Math.floor(run.longestMs / run.plan.legMs / 2) * 2)
        run.to = legs
        run.duration = legs * run.plan.legMs
        run.loops = run.plan.legs === Infinity ? Animation.Infinite : 1
        pose.legsDone = 0
        run.plan.apply(pose, 0)
        run.start()
    }

    // Leaves the text as it is at this moment.
    function killTweens() {
        run.stop()
        run.plan = null
    }

    onVisibleChanged: restartAnimation()
    onAnimationTypeChanged: restartAnimation()
    onDurationChanged: restartAnimation()
    onStrengthChanged: restartAnimation()
    onLoopChanged: restartAnimation()
    Component.onCompleted: {
        for (const step of [zoom, turn, flip, shift])
            parent.transform.push(step)
        pose.ready = true
        restartAnimation()
    }

    QtObject {
        id: pose

        property bool ready
        property real legsDone
        readonly property vector3d centre: Qt.vector3d(animation.parent?.width / 2, animation.parent?.height / 2, 0)
        property real x
        property real y
        property real scale: 1
        property real angle
        property real flip
        // These three are left to the text until a preset sets them.
        property real alpha: -1
        property int typed: -1
        property var tint: null
        property color startColor
        property string fullText

        onLegsDoneChanged: run.plan?.apply(pose, legsDone)
    }
    NumberAnimation {
        id: run

        // An endless preset starts over after about a day.
        readonly property int longestMs: 1e8
        property var plan: null

        target: pose
        property: "legsDone"
        from: 0
    }
    Scale { id: zoom; origin: pose.centre; xScale: pose.scale; yScale: pose.scale }
    Rotation { id: turn; origin: pose.centre; angle: pose.angle }
    Rotation { id: flip; origin: pose.centre; axis { x: 0; y: 1; z: 0 } angle: pose.flip }
    Translate { id: shift; x: pose.x; y: pose.y }
    Binding { target: animation.parent; property: "opacity"; when: pose.alpha >= 0; value: pose.alpha }
    Binding { target: pose.tint ? animation.parent : null; property: "color"; when: pose.tint !== null; value: pose.tint }
    Binding { target: pose.fullText ? animation.parent : null; property: "text"; when: pose.typed >= 0; value: pose.fullText.slice(0, pose.typed) }
}

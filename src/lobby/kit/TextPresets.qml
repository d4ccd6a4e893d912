pragma Singleton
import QtQuick

// What each preset of TextAnimation does to a text's pose as its share `t` runs from 0 to 1.
QtObject {
    enum LoopType { Restart, Yoyo, Incremental }

    readonly property var rainbow: [Qt.rgba(1, 0, 0, 1), Qt.rgba(1, 235 / 255, 4 / 255, 1), Qt.rgba(0, 1, 0, 1), Qt.rgba(0, 0, 1, 1)]

    // In the order of TextAnimation.AnimationType. One leg lasts `length` durations, and without `loop` a preset plays
    // `legs` of them, out and back by turns. A `sequence` has its own easing and loops by starting over.
    readonly property var all: [
        null,
        { at: (pose, t) => pose.alpha = Math.min(1, t) },
        { at: (pose, t) => pose.scale = t },
        { at: (pose, t) => pose.angle = 180 * (1 - t) },
        { at: (pose, t, settings) => pose.scale = 1 + settings.strength * fadingSwing(t, settings.vibrato) },
        { length: 0.5, legs: 2, at: (pose, t, settings) => pose.x = settings.strength * t },
        { length: 0.5, legs: Infinity, at: (pose, t) => pose.scale = 1 + 0.2 * t },
        { sequence: true, at: (pose, t) => pose.typed = Math.floor(t * pose.fullText.length) + 1 },
        { at: shake },
        { sequence: true, at: (pose, t, settings) => pose.y = -settings.strength * inOutSine(2 * t) },
        { sequence: true, length: 4, at: tint },
        { sequence: true, at: (pose, t) => pose.scale = 1 + 0.2 * outQuad(2 * t) },
        { at: (pose, t) => pose.flip = 90 * (1 - t) },
        { length: 0.5, legs: Infinity, at: (pose, t, settings) => pose.angle = -settings.strength * t },
        { legs: Infinity, at: (pose, t, settings) => pose.y = -settings.strength * t },
        { at: (pose, t) => pose.scale = t }
    ]

    // Both curves return to 0 between 1 and 2, as their mirror image.
    function inOutSine(t) {
        return (1 - Math.cos(Math.PI * t)) / 2
    }

    function outQuad(t) {
        return t * (2 - t)
    }

    function fadingSwing(t, vibrato) {
        return Math.sin(Math.PI * vibrato * t) * (1 - t % 1)
    }

    function shake(pose, t, settings) {
        // Each swing takes a direction of its own, within a right angle of the last one's line.
        const direction = Math.floor(t * settings.vibrato) * 1.2
        const distance = settings.strength * fadingSwing(t, settings.vibrato)
        pose.x = distance * Math.cos(direction)
        pose.y = distance * Math.sin(direction)
    }

    function tint(pose, t) {
        const step = Math.min(3, Math.floor(4 * t))
        pose.tint = Theme.mix(step > 0 ? rainbow[step - 1] : pose.startColor, rainbow[step], outQuad(4 * t - step))
    }

    // Gives how many legs a run has, how long one lasts, and a function that sets the pose after so many legs.
    function plan(preset, settings) {
        const legs = settings.loop ? Infinity : preset.legs ?? 1
        const repeat = preset.sequence ? TextPresets.Restart : settings.loop ? settings.loopType : TextPresets.Yoyo
        const apply = (pose, legsDone) => {
            const leg = Math.min(Math.floor(legsDone), legs - 1)
            const share = repeat === TextPresets.Yoyo && leg % 2 === 1 ? 1 - (legsDone - leg) : legsDone - leg
            const t = preset.sequence ? share : settings.ease(share)
            preset.at(pose, repeat === TextPresets.Incremental ? leg + t : t, settings)
        }
        return { legs, legMs: Math.max(1, 1000 * settings.duration * (preset.length ?? 1)), apply }
    }
}

import QtQuick
import Cardroom.Native

// A ripple of rings, one after another. It shows only while it runs.
Item {
    id: ripple

    property int loopCount: 1
    property int borders: 5
    property int ringMs: 500
    property int gapMs: 200
    property color basecolor: Theme.goldLight
    property color targetcolor: "#00e9bd58"
    // Whether the rings shrink away; otherwise they grow from nothing.
    property bool isoutanim: true
    property real elapsedMs

    function startBorderAnimation() {
        if (loopCount > 0)
            pass.restart()
    }

    visible: pass.running

    Repeater {
        model: ripple.visible ? ripple.borders : 0

        RoundedBox {
            required property int index
            readonly property real remaining: 1 - Math.max(0, Math.min(1, (ripple.elapsedMs - index * ripple.gapMs) / ripple.ringMs))
            readonly property real eased: 1 - remaining * remaining

            anchors.fill: parent
            radius: width / 2
            scale: ripple.isoutanim ? 1 - eased : eased
            color: "transparent"
            border { width: 8; color: Theme.mix(ripple.basecolor, ripple.targetcolor, eased * eased) }
        }
    }
    NumberAnimation {
        id: pass
        target: ripple
        property: "elapsedMs"
        from: 0
        to: duration
        duration: ripple.borders * ripple.gapMs + 600
        loops: ripple.loopCount
    }
}

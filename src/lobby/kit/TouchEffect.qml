import QtQuick

// Sparkles where a touch begins on empty space, until it ends. Placed under the interface, it hears only of the touches
// that no control took, and it never keeps one from anything else.
Item {
    id: effect

    // What the sparkles are drawn over. It must cover the same area as this item.
    property Item overlay: effect
    property real effectScale: 1

    PointHandler { id: touch; acceptedButtons: Qt.LeftButton }
    Item {
        id: vfx
        objectName: "touchEffect"
        parent: effect.overlay
        x: touch.point.pressPosition.x
        y: touch.point.pressPosition.y
        z: 1
        scale: effect.effectScale
        visible: touch.active

        Art { anchors.centerIn: parent; width: 96; height: 96; name: "effects/ring"; rotation: 45 * stars.progress }
        Sparkles {
            id: stars
            count: 8
            reach: 80

            NumberAnimation on progress { running: vfx.visible; from: 0.25; to: 1; duration: 600; loops: Animation.Infinite }
        }
    }
}

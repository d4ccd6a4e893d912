import QtQuick

// A ring of stars flying out from the centre; `progress` runs from 0 to 1.
Item {
    id: burst

    property real progress
    property int count: 12
    property real reach: 130

    opacity: Math.min(1, 3 * (1 - progress))

    Repeater {
        model: burst.visible ? burst.count : 0

        Art {
            required property int index
            readonly property real angle: 2 * Math.PI * index / burst.count
            readonly property real distance: burst.reach * burst.progress * (index % 2 ? 0.7 : 1)

            x: Math.cos(angle) * distance - width / 2
            y: Math.sin(angle) * distance - height / 2
            width: index % 2 ? 24 : 36
            height: width
            rotation: 180 * burst.progress
            name: "effects/sparkle"
        }
    }
}

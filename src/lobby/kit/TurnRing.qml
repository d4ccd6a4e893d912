import QtQuick
import QtQuick.Shapes

// The time left in a turn, as a ring that runs down and goes from green to red.
Shape {
    id: ring

    // From 1, all of it, to 0.
    property real progress: 1
    property int thickness: 9

    height: width
    layer { enabled: visible; samples: 4; smooth: true }

    ShapePath {
        fillColor: "transparent"
        strokeColor: ring.progress > 0.5 ? Theme.win : ring.progress > 0.25 ? "#ffd75e" : Theme.lose
        strokeWidth: ring.thickness
        capStyle: ShapePath.RoundCap

        PathAngleArc {
            centerX: ring.width / 2
            centerY: centerX
            radiusX: (ring.width - ring.thickness) / 2 - 1
            radiusY: radiusX
            startAngle: -90
            sweepAngle: -360 * Math.max(0, Math.min(1, ring.progress))
        }
    }
}

import QtQuick
import Cardroom.Native

// The time left in a turn, as a ring that runs down and goes from green to red.
ArcRing {
    id: ring

    // From 1, all of it, to 0.
    property real progress: 1

    height: width
    thickness: 9
    radius: (width - thickness) / 2 - 1
    color: progress > 0.5 ? Theme.win : progress > 0.25 ? "#ffd75e" : Theme.lose
    startAngle: -90
    sweepAngle: -360 * Math.max(0, Math.min(1, progress))
}

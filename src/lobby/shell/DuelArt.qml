import QtQuick
import Cardroom.Kit

// The picture of the Dragon vs Tiger tile, in which the two beasts swell and settle without end.
Art {
    id: duel

    readonly property real unit: width / 400
    property real swell: 1

    name: "tiles/arena"

    SequentialAnimation {
        running: duel.visible
        loops: Animation.Infinite
        NumberAnimation { target: duel; property: "swell"; to: 1.1; duration: 1500; easing.type: Easing.InOutSine }
        NumberAnimation { target: duel; property: "swell"; to: 1; duration: 1500; easing.type: Easing.InOutSine }
    }

    component Emblem: Art { height: width; asynchronous: duel.asynchronous }

    Emblem { objectName: "Dragon"; x: 17 * duel.unit; y: 70 * duel.unit; width: 174 * duel.unit; name: "emblems/dragon"; scale: duel.swell }
    Emblem { objectName: "Tiger"; x: 213 * duel.unit; y: 68 * duel.unit; width: 174 * duel.unit; name: "emblems/tiger"; scale: duel.swell }
    Emblem { x: 150 * duel.unit; y: 180 * duel.unit; width: 100 * duel.unit; name: "emblems/versus" }
}

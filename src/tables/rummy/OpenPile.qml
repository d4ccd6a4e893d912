import QtQuick
import Cardroom.Tables
import Cardroom.Kit
import Cardroom.Native

// The face-up pile. Its top card flies in from wherever it was discarded.
PileSpot {
    id: pile

    property RummyTable controller
    property bool awaitsDrop
    property point origin
    property real originScale: 1
    // From 1, at the origin, to 0, on the pile.
    property real away: 0

    function receiveFrom(point, scale) {
        origin = point
        originScale = scale
        flight.restart()
    }

    function land() {
        flight.complete()
    }

    caption: controller.mayDiscard ? "Discard here" : "Open"
    onTapped: controller.GetCardFromTableBtn(true)

    RoundedBox {
        anchors { fill: parent; margins: pile.awaitsDrop ? -22 : -12 }
        visible: pile.controller.mayDiscard
        radius: 24
        color: pile.awaitsDrop ? "#805fe09a" : "transparent"
        border { width: 4; color: Theme.win }
    }
    PlayingCard { visible: face !== ""; face: pile.controller.openFaces[1] ?? ""; rotation: -4 }
    PlayingCard {
        objectName: "openCard"
        x: (pile.origin.x - pile.centre.x) * pile.away
        y: (pile.origin.y - pile.centre.y) * pile.away
        scale: 1 + (pile.originScale - 1) * pile.away
        visible: face !== ""
        face: pile.controller.openFaces[0] ?? ""
        highlighted: pile.controller.mayDraw && !flight.running
    }
    NumberAnimation { id: flight; target: pile; property: "away"; from: 1; to: 0; duration: 1000; easing.type: Easing.OutQuad }
}

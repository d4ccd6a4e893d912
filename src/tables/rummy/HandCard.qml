import QtQuick
import Cardroom.Kit

// One place of the hand. Its card flies in from a pile, rises when tapped, and follows a dragging finger.
PlayingCard {
    id: card

    required property int index
    property var owner
    // Undefined while the place is free.
    readonly property var held: owner.layout.cards[index]
    readonly property bool present: held !== undefined
    readonly property bool dragged: owner.hand.dragged === index
    property point finger
    property real restX: dragged ? finger.x : (owner.row.lefts[held?.group] ?? 0) + (held?.index ?? 0) * owner.row.step
    property real restY: dragged ? finger.y : held?.selected ? -30 : 0
    property point origin
    // From 1, on the pile, to 0, in the hand.
    property real away: 0

    objectName: "card" + index
    x: restX + (origin.x - restX) * away
    y: restY + (origin.y - restY) * away
    z: dragged || (faceUp && away > 0.1) ? 100 : (held?.group ?? 0) * 20 + (held?.index ?? 0)
    width: owner.cardWidth
    scale: 1 - 0.16 * away
    transformOrigin: Item.TopLeft
    visible: present
    face: held?.face ?? ""
    faceUp: held?.faceUp ?? false
    flipMs: !present || owner.sourceFaceUp ? 0 : 750
    highlighted: dragged || (held?.selected ?? false)
    dimmed: owner.controller.seatStates[0].packed
    onDraggedChanged: owner.overDropZone = false
    onPresentChanged: {
        origin = owner.source
        if (present)
            arrival.restart()
    }

    Behavior on restX { enabled: card.visible && !touch.moving; NumberAnimation { duration: 180; easing.type: Easing.OutQuad } }
    Behavior on restY { enabled: card.visible && !touch.moving; NumberAnimation { duration: 300; easing.type: Easing.OutQuad } }
    NumberAnimation { id: arrival; target: card; property: "away"; from: 1; to: 0; duration: 1000; easing.type: Easing.OutQuad }

    MouseArea {
        id: touch

        property point pressedAt
        property point grip
        // Whether this press has gone too far to be a tap.
        property bool wandered
        property bool moving

        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onPressed: mouse => {
            pressedAt = mapToItem(card.owner, mouse.x, mouse.y)
            grip = Qt.point(mouse.x, mouse.y)
            wandered = false
        }
        onPositionChanged: mouse => {
            const at = mapToItem(card.owner, mouse.x, mouse.y)
            moving = true
            card.finger = Qt.point(at.x - grip.x, at.y - grip.y)
            if (!wandered && Math.hypot(at.x - pressedAt.x, at.y - pressedAt.y) > 18) {
                wandered = true
                card.owner.hand.beginDrag(card.index)
            }
            if (card.dragged) {
                arrival.complete()
                card.owner.follow(card)
            }
            moving = false
        }
        onReleased: {
            if (card.dragged)
                card.owner.release(card)
            else if (!wandered)
                card.owner.hand.SelectDeselectCardByClicking(card.index)
        }
        onCanceled: if (card.dragged) card.owner.hand.Revert_to_parents()
    }
}

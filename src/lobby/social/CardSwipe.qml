import QtQuick

// The front banner, which follows a sideways drag. A short drag springs back and a long one throws it off.
BannerCard {
    id: card

    readonly property real swipeThreshold: 120
    readonly property real distanceToFadeCard: 700

    signal tapped
    // The card was let go at `x` and flies on to `toX`; this item is back in place for the next one.
    signal cardRemoved(real x, real toX)

    MouseArea {
        // On the stage, since the card moves with the pointer.
        property real pressedX
        property bool dragged

        function stageX(mouse) {
            return mapToItem(card.parent, mouse.x, mouse.y).x
        }

        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onPressed: mouse => {
            snapBack.complete()
            pressedX = stageX(mouse)
            dragged = false
        }
        onPositionChanged: mouse => {
            const distance = Math.round(stageX(mouse) - pressedX)
            dragged = dragged || Math.abs(distance) > 10
            if (dragged)
                card.x = distance
        }
        onReleased: {
            if (!dragged)
                return card.tapped()
            if (Math.abs(card.x) < card.swipeThreshold)
                return snapBack.start()
            card.cardRemoved(card.x, Math.sign(card.x) * card.distanceToFadeCard)
            card.x = 0
        }
        onCanceled: snapBack.start()
    }
    NumberAnimation { id: snapBack; target: card; property: "x"; to: 0; duration: 200; easing.type: Easing.OutQuad }
}

import QtQuick
import Cardroom.Kit
import Cardroom.Native

// The winning hand, which pops up beside the table.
RoundedBox {
    property alias hand: exhibit.hand

    objectName: "winnerCards"
    width: exhibit.width + 56
    height: exhibit.height + 32
    radius: Theme.radius
    color: Theme.wood
    border { width: 3; color: Theme.gold }
    scale: hand.faces.length > 0 ? 1 : 0
    visible: scale > 0

    Behavior on scale { NumberAnimation { duration: 400; easing.type: Easing.OutQuad } }

    HandExhibit { id: exhibit; anchors.centerIn: parent; cardWidth: 104; spacing: 6 }
}

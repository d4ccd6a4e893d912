import QtQuick
import Cardroom.Kit

// The strip along the bottom edge that holds the player's buttons.
Item {
    default property alias buttons: row.data

    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    height: 124

    Rectangle { anchors { fill: parent; margins: -Theme.bleed; topMargin: 0 } color: Theme.scrim; border { width: 2; color: Theme.hairline } }
    Row { id: row; anchors.centerIn: parent; spacing: 24 }
}

import QtQuick
import Cardroom.Kit
import Cardroom.Native
import Cardroom.Lobby

// The rows of a list panel, with its loading, failed and empty states and a mark of how far it is scrolled.
ListView {
    id: list

    required property ListPanel panel
    property alias emptyText: standIn.emptyText

    objectName: "list"
    model: panel.rows
    spacing: 14
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    ListState { id: standIn; parent: list; status: list.panel.status; count: list.count; onRetry: list.panel.Fetch() }
    RoundedBox {
        parent: list
        anchors.right: parent.right
        visible: list.count > 0 && list.visibleArea.heightRatio < 1
        y: list.visibleArea.yPosition * (list.height - height) / Math.max(0.001, 1 - list.visibleArea.heightRatio)
        width: 6
        height: Math.max(48, list.visibleArea.heightRatio * list.height)
        radius: 3
        color: Theme.gold
        opacity: list.moving ? 0.9 : 0.45
    }
}

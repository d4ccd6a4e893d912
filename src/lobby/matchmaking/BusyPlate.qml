import QtQuick
import Cardroom.Kit
import Cardroom.Native
import Cardroom.Lobby

// A spinner above its children, on a plate that keeps them clear of the lobby behind.
RoundedBox {
    required property Panel controller
    default property alias content: column.data

    width: column.width + 160
    height: column.height + 112
    radius: 36
    color: Theme.feltDark
    border { width: 4; color: Theme.gold }

    children: Column {
        id: column
        anchors.centerIn: parent
        spacing: 32

        Spinner { anchors.horizontalCenter: parent.horizontalCenter; width: 130; height: 130 }
    }
}

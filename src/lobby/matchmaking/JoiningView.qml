import QtQuick
import Cardroom.Kit

// Covers the lobby while a join takes long enough to notice.
Column {
    required property var controller

    spacing: 32

    Spinner { anchors.horizontalCenter: parent.horizontalCenter; width: 130; height: 130 }
    Heading { text: ui.panel("lobbyPanel").waitingText }
}

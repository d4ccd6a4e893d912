import QtQuick
import Cardroom.Kit

// Covers the lobby while a join takes long enough to notice.
BusyPlate {
    Heading { text: ui.panel("lobbyPanel").waitingText }
}

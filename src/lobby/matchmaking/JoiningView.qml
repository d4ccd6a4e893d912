import QtQuick
import Cardroom.Kit
import Cardroom.Lobby

// Covers the lobby while a join takes long enough to notice.
BusyPlate {
    Heading { text: (Scene.ui.screen(Destination.Lobby) as MultiplayerUIManager).waitingText }
}

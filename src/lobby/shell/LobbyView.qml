import QtQuick
import Cardroom.Kit
import Cardroom.Lobby

// The lobby: the header, the game tiles, and the bar of wallet and social buttons.
Item {
    id: lobby

    required property MultiplayerUIManager controller

    Grid {
        x: 620
        y: 176
        columns: 3
        spacing: 30

        Repeater {
            model: lobby.controller.games

            GameTile {
                required property var modelData

                objectName: modelData.name + "Tile"
                art: "tiles/" + modelData.name
                title: modelData.title
                tag: modelData.live ? (Scene.matchmaker.online ? "LIVE" : "WATCH") : Scene.matchmaker.online ? "" : "VS BOTS"
                onClicked: lobby.controller.selectGame(modelData.game)
            }
        }
    }
    GameTile {
        objectName: "practiceTile"
        visible: lobby.controller.extraTiles
        x: 40
        y: 686
        width: 550
        height: 200
        art: "tiles/practice"
        title: "Practice"
        tag: "NO COINS"
        onClicked: Scene.ui.screen(Destination.Practice).popIn()
    }
    LobbyHeader {}
    LobbyFooter {}
}

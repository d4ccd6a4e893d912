import QtQuick
import Cardroom.Kit
import Cardroom.Lobby

// The player's picture, name, ID and balance.
Item {
    id: page

    component Fact: Well {
        property alias caption: caption.text

        width: parent.width
        height: 96

        Label { id: caption; x: 28; height: parent.height; color: Theme.textMuted }
    }

    signal editRequested

    Art { anchors.centerIn: picture; width: 560; height: 560; name: "lobby/glow" }
    Avatar { id: picture; x: 50; anchors.verticalCenter: parent.verticalCenter; width: 380; source: (Scene.ui.screen(Destination.SignIn) as AuthenticationManager).userAvatar }
    Column {
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 680
        spacing: 20

        Heading { objectName: "playerName"; width: parent.width; height: 90; text: Scene.session.name; font.pixelSize: 64; fontSizeMode: Text.HorizontalFit; minimumPixelSize: Theme.bodySize }
        Fact {
            caption: "Balance"

            CoinAmount { anchors { right: parent.right; rightMargin: 28; verticalCenter: parent.verticalCenter } size: Theme.largeSize; text: Scene.session.balance }
        }
        Fact {
            caption: "Player ID"

            Label { objectName: "playerId"; x: 220; width: 432; height: parent.height; text: Scene.session.code; font.bold: true; horizontalAlignment: Text.AlignRight }
        }
        Fact {
            caption: "Account"

            Label { x: 220; width: 432; height: parent.height; text: Scene.session.loggedIn ? "Registered" : "Guest"; font.bold: true; horizontalAlignment: Text.AlignRight }
        }
        Button { objectName: "editProfile"; width: parent.width; text: "Edit profile"; onClicked: page.editRequested() }
    }
}

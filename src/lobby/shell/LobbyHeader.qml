import QtQuick
import Cardroom.Kit
import Cardroom.Lobby

// The player, the balance, the online switch and the round buttons along the top of the lobby.
WoodBar {
    height: 136

    Item {
        objectName: "profileButton"
        x: 40
        y: 16
        width: 420
        height: 104

        Avatar { objectName: "userAvatar"; width: 104; source: (Scene.ui.screen(Destination.SignIn) as AuthenticationManager).userAvatar }
        NameLabel {
            objectName: "userName"
            x: 120
            y: 12
            width: 300
            height: 44
            text: Scene.session.name || "Guest"
            font.weight: Font.Black
        }
        Label { x: 120; y: 58; text: Scene.session.code ? "ID " + Scene.session.code : "Signing in…"; color: Theme.gold; font.pixelSize: Theme.smallSize }
        TapArea { onTapped: centre => Scene.popups.ProfilePanelAppearAnimation(centre) }
    }
    Well {
        id: purse
        x: 480
        y: 26
        width: 360
        height: 84
        radius: 42

        CoinAmount { objectName: "balance"; x: 20; anchors.verticalCenter: parent.verticalCenter; size: text.length > 8 ? 30 : Theme.largeSize; text: Scene.util.shownBalance }
        IconButton { objectName: "purseButton"; anchors { right: parent.right; verticalCenter: parent.verticalCenter } icon: "plus"; onClicked: centre => Scene.popups.addCashPanelAppearAnimation(centre) }
        SequentialAnimation {
            id: punch
            NumberAnimation { target: purse; property: "scale"; to: 1.2; duration: 200; easing.type: Easing.InOutQuad }
            NumberAnimation { target: purse; property: "scale"; to: 1; duration: 200; easing.type: Easing.InOutQuad }
        }
        Connections { target: Scene.util; function onCoinArrived() { punch.start() } }
    }
    Row {
        x: 890
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gap

        Toggle { objectName: "onlineToggle"; checked: Scene.matchmaker.online; onToggled: checked => Scene.matchmaker.online = checked }
        Label { height: 60; text: Scene.matchmaker.online ? "Online" : "Offline"; font.bold: true }
    }
    Row {
        anchors { right: parent.right; rightMargin: 36; verticalCenter: parent.verticalCenter }
        spacing: Theme.gap

        Button {
            objectName: "loginButton"
            kind: Scene.session.loggedIn ? "dark" : "gold"
            text: Scene.session.loggedIn ? "Logout" : "Login"
            onClicked: Scene.session.loggedIn ? Scene.ui.screen(Destination.SignOut).popIn() : Scene.popups.ShowLoginPanel()
        }
        IconButton { objectName: "mailButton"; icon: "chat"; onClicked: centre => Scene.popups.mailPanelAppearAnimation(centre) }
        NotificationBell {}
        IconButton { objectName: "settingsButton"; icon: "settings"; onClicked: centre => Scene.popups.SettingsPanelAppearAnimation(centre) }
        IconButton { objectName: "menuButton"; icon: "menu"; onClicked: Scene.ui.screen(Destination.Menu).popIn() }
    }
}

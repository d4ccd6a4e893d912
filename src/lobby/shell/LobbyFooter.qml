import QtQuick
import Cardroom.Kit
import Cardroom.Lobby

// The rewards, social and wallet buttons along the bottom of the lobby.
WoodBar {
    atTop: false
    height: 156

    Row {
        x: 28
        y: 20
        spacing: 14

        ReferButtonScript {}
        IconButton { objectName: "rankButton"; icon: "trophy"; caption: "Leaders"; onClicked: centre => Scene.popups.rankPanelAppearAnimation(centre) }
        IconButton { objectName: "giftButton"; icon: "gift"; caption: "Gifts"; onClicked: centre => Scene.popups.GiftPanelAppearAnimation(centre) }
        IconButton { objectName: "dailyButton"; icon: "calendar"; caption: "Daily bonus"; onClicked: Scene.popups.DailyPanelAppearAnimation() }
        IconButton { objectName: "spinButton"; icon: "wheel"; caption: "Lucky spin"; onClicked: Scene.ui.screen(Destination.LuckySpin).popIn() }
        IconButton { objectName: "vipButton"; icon: "crown"; caption: "VIP"; onClicked: Scene.ui.screen(Destination.Vip).popIn() }
        IconButton { objectName: "shopButton"; icon: "shop"; caption: "Shop"; onClicked: Scene.ui.screen(Destination.Shop).popIn() }
        IconButton { objectName: "safeButton"; icon: "packs"; caption: "Safe packs"; onClicked: centre => Scene.popups.SafePanelAppearAnimation(centre) }
        IconButton { objectName: "vaultButton"; icon: "vault"; caption: "Vault"; onClicked: centre => Scene.popups.VaultPanelAppearAnimation(centre) }
        IconButton { objectName: "withdrawButton"; icon: "withdraw"; caption: "Withdraw"; onClicked: centre => Scene.popups.WithdrawPanelAppearAnimation(centre) }
    }
    Button {
        objectName: "addCashButton"
        anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
        width: 310
        height: 104
        text: "Add cash"
        fontSize: Theme.largeSize
        onClicked: centre => Scene.popups.addCashPanelAppearAnimation(centre)
    }
}

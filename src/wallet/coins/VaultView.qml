import QtQuick
import Cardroom.Kit
import Cardroom.Lobby
import Cardroom.Wallet

WalletDialog {
    id: view

    required property VaultScript controller
    readonly property int move: controller.target - controller.stored

    wallet: controller
    title: "Vault"
    width: 1320
    height: 760

    Art { y: 20; width: 540; height: 405; name: "wallet/safe-gold" }
    Note { y: 450; width: 520; text: "Coins in the vault stay off the tables until you take them out." }
    Column {
        anchors { left: parent.left; leftMargin: 570; right: parent.right }
        spacing: 20

        BalancePlate { width: parent.width; caption: "In your wallet"; text: Scene.session.balance }
        BalancePlate { objectName: "stored"; width: parent.width; caption: "In the vault"; text: view.controller.stored }
        Note { height: 44; verticalAlignment: Text.AlignBottom; text: "The vault should hold" }
        AmountEntry {
            width: parent.width
            value: view.controller.target
            onTyped: text => view.controller.UpdateVaultAmountOnValueChange(text)
            onLowered: view.controller.DecrementVaultAmount()
            onRaised: view.controller.IncrementVaultAmount()
        }
        Note { height: 48; color: Theme.win; text: view.move > 0 ? view.move + " coins go in" : view.move < 0 ? -view.move + " coins come out" : " " }
        Button { objectName: "save"; width: parent.width; enabled: view.move !== 0 && !view.controller.saving; text: "Save"; onClicked: view.controller.SaveButtonClick() }
    }
}

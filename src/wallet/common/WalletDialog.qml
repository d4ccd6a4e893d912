import QtQuick
import Cardroom.Kit
import Cardroom.Native
import Cardroom.Wallet

// The frame of a wallet pop-up: a dialog marked as test money, with its wallet panel's message and coins on top.
Dialog {
    id: dialog

    required property WalletPanel wallet

    panel: wallet

    RoundedBox {
        parent: dialog
        x: 30
        y: 36
        width: tag.width + 36
        height: 46
        radius: 23
        color: Theme.well
        border { width: 2; color: Theme.goldDark }

        Label { id: tag; anchors.centerIn: parent; text: "Test money"; color: Theme.gold; font { pixelSize: Theme.tinySize; bold: true } }
    }
    Cover {
        parent: dialog
        z: 2
        visible: dialog.wallet.notice !== ""
        art: dialog.wallet.celebrating ? "wallet/pile-3" : ""
        message: dialog.wallet.notice
        detail: dialog.wallet.noticeDetail

        Button { objectName: "ok"; width: 300; text: "OK"; onClicked: dialog.wallet.dismissNotice() }
    }
    CoinBurst { parent: dialog; z: 3; anchors.centerIn: parent; source: dialog.wallet }
}

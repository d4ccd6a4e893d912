import QtQuick
import Cardroom.Kit
import Cardroom.Native
import Cardroom.Lobby
import Cardroom.Wallet

WalletDialog {
    id: view

    required property Shop controller

    wallet: controller
    title: "Shop"
    width: 1560
    height: 872

    GridView {
        id: packs

        width: 990
        height: parent.height + 20
        cellWidth: 330
        cellHeight: 350
        clip: true
        model: view.controller.packs
        delegate: Tile {
            id: pack

            required property int index
            required property var modelData

            objectName: "pack" + index
            width: 310
            height: 330
            lit: view.controller.selected === index

            Art { x: 15; y: 36; width: 280; height: 210; name: pack.index < 5 ? "wallet/pile-" + (pack.index + 1) : "wallet/chest" }
            Heading { y: 246; width: parent.width; horizontalAlignment: Text.AlignHCenter; text: "₹" + pack.modelData.price }
            RoundedBox {
                anchors { right: parent.right; top: parent.top; margins: 14 }
                width: bonus.width + 28
                height: 48
                radius: 24
                color: Theme.red

                Label { id: bonus; anchors.centerIn: parent; text: "+" + pack.modelData.bonus + "%"; font { pixelSize: Theme.smallSize; weight: Font.Black } }
            }
            TapArea { onTapped: view.controller.SelectPrice(pack.index) }
        }
    }
    Column {
        anchors { left: packs.right; leftMargin: 14; right: parent.right; verticalCenter: parent.verticalCenter }
        visible: packs.count > 0
        spacing: 32

        BalancePlate { width: parent.width; caption: "Balance"; text: Scene.util.shownBalance }
        Summary {
            width: parent.width

            SummaryLine { label: "Price"; text: view.controller.price }
            SummaryLine { label: "Bonus"; text: view.controller.bonus }
            SummaryLine { objectName: "total"; total: true; label: "Total"; text: view.controller.total }
        }
        Button {
            objectName: "buy"
            width: parent.width
            height: 104
            enabled: view.controller.selected >= 0
            fontSize: Theme.largeSize
            text: "Add ₹" + view.controller.price
            onClicked: view.controller.AddButtonFunc()
        }
    }
    ListState { status: view.controller.status; count: packs.count; emptyText: "No packs are on sale."; onRetry: view.controller.reload() }
}

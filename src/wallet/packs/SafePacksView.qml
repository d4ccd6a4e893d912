import QtQuick
import Cardroom.Kit
import Cardroom.Wallet

WalletDialog {
    id: view

    required property SafeScript controller

    wallet: controller
    title: "Safe packs"
    width: 1200
    height: 840

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.margin

        Repeater {
            id: packs

            model: view.controller.labels

            Tile {
                id: pack

                required property int index
                required property var modelData

                width: 530
                height: 584

                Art { anchors.horizontalCenter: parent.horizontalCenter; y: 24; width: 440; height: 330; name: pack.index === 0 ? "wallet/safe" : "wallet/safe-gold" }
                Heading { y: 366; width: parent.width; horizontalAlignment: Text.AlignHCenter; text: pack.modelData }
                Button {
                    objectName: "buySafe" + (pack.index + 1)
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 36 }
                    enabled: !view.controller.ordering && view.controller.awaitedPack < 0
                    text: view.controller.awaitedPack === pack.index ? "Waiting for your payment" : "Buy"
                    onClicked: pack.index === 0 ? view.controller.ProcessSafe1Payment() : view.controller.ProcessSafe2Payment()
                }
            }
        }
    }
    Note { anchors.bottom: parent.bottom; text: "The coins go to your balance. The payment page is a simulation." }
    ListState { status: view.controller.status; count: packs.count; emptyText: "No packs are on sale."; onRetry: view.controller.reload() }
}

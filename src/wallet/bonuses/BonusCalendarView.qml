import QtQuick
import Cardroom.Kit
import Cardroom.Lobby
import Cardroom.Wallet

WalletDialog {
    id: view

    required property BonusCalendar controller
    readonly property int count: controller.amounts.length
    readonly property int columns: count === 6 ? 3 : Math.max(1, Math.min(4, count))

    wallet: controller
    title: controller.title
    width: count === 1 ? 1040 : 1360
    height: count > 4 ? 920 : 720

    Flickable {
        anchors { fill: parent; bottomMargin: 116 }
        contentHeight: tiles.height
        interactive: contentHeight > height
        clip: true

        Flow {
            id: tiles

            width: parent.width
            spacing: 20

            Repeater {
                model: view.controller.amounts

                BonusTile {
                    id: tile

                    required property int index
                    required property var modelData
                    // The last tile fills its row.
                    readonly property int span: index === view.count - 1 ? view.columns - index % view.columns : 1

                    objectName: "bonus" + index
                    width: Math.floor((tiles.width + tiles.spacing) / view.columns * span) - tiles.spacing
                    height: view.count > 4 ? 295 : 408
                    caption: view.controller.unit ? view.controller.unit + " " + (index + 1) : "Welcome to Cardroom"
                    art: index >= view.count - 1 ? "wallet/chest" : "wallet/pile-" + Math.min(5, 1 + Math.floor(5 * index / (view.count - 1)))
                    amount: modelData
                    lit: view.controller.claimable === index
                    collected: index < view.controller.collected
                    onClaimed: view.controller.CollectBonus()
                }
            }
        }
    }
    BalancePlate { id: balance; objectName: "walletBalance"; anchors.bottom: parent.bottom; caption: "Balance"; text: Scene.session.balance }
    Button {
        objectName: "collect"
        anchors { right: parent.right; bottom: parent.bottom }
        width: 440
        enabled: view.controller.claimable >= 0
        text: !view.controller.done ? "Collect" : view.controller.unit ? "Collected for this " + view.controller.unit : "Collected"
        onClicked: view.controller.CollectBonus()
    }
    ListState { status: view.controller.status; count: view.count; emptyText: "No bonus is on offer."; onRetry: view.controller.reload() }
    PrizeBanner { anchors { centerIn: parent; verticalCenterOffset: -58 } message: view.controller.prize }
    Connections { target: view.controller; function onBalanceRaised() { balance.punch() } }
}

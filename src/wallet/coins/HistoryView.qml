import QtQuick
import Cardroom.Kit
import Cardroom.Native
import Cardroom.Wallet

WalletDialog {
    id: view

    required property TransactionsScript controller
    readonly property bool empty: list.count === 0 && controller.status === "ready"

    wallet: controller
    title: "History"
    width: 1660
    height: 940

    HistoryRow { y: -12; visible: list.count > 0; heading: true; cells: ["Date Time", "Type", "UPI", "Amount", "Bonus", "Coins", "Status"] }
    ListView {
        id: list

        anchors { fill: parent; topMargin: 60 }
        clip: true
        model: view.controller.rows
        delegate: RoundedBox {
            id: entry

            required property int index
            required property var modelData

            width: list.width
            height: line.height
            radius: 14
            color: index % 2 ? "transparent" : Theme.well

            HistoryRow {
                id: line

                cells: [entry.modelData.date_time, entry.modelData.Type, entry.modelData.upi, entry.modelData.Amount, entry.modelData.bonus, entry.modelData.coins_to_add, entry.modelData.payment_status]
            }
        }
    }
    Label {
        objectName: "NoTransactionsText"
        anchors.centerIn: parent
        visible: view.empty
        text: "No transactions to show"
        color: view.controller.HexToColor("00FD8B")
        font { pixelSize: 44; bold: true; capitalization: Font.AllUppercase }
    }
    ListState { visible: count === 0 && !view.empty; status: view.controller.status; count: list.count; onRetry: view.controller.Transactions() }
}

import QtQuick
import Cardroom.Kit
import Cardroom.Lobby
import Cardroom.Wallet

WalletDialog {
    id: view

    required property WithdrawCash controller
    readonly property bool ready: controller.amount > 0 && !controller.ordering

    wallet: controller
    title: "Withdraw"
    width: 1460
    height: 912

    Column {
        width: 660
        spacing: 28

        BalancePlate { objectName: "winnings"; width: parent.width; caption: "Your winnings"; text: view.controller.winnings }
        AmountEntry {
            width: parent.width
            prefix: "₹"
            value: view.controller.amount
            onTyped: text => view.controller.AmountToAddOnValueChange(text)
            onLowered: view.controller.Decrement(50)
            onRaised: view.controller.Increment(50)
        }
        Note {
            text: view.controller.most > 0 ? "You can withdraw up to ₹" + view.controller.most + " now."
                : "Only coins that you have won can be withdrawn."
        }
        Summary {
            width: parent.width

            SummaryLine { label: "You receive"; text: view.controller.amount + " Rs" }
            SummaryLine { label: "Service charge"; text: view.controller.serviceCharge }
            SummaryLine { label: "GST @" + view.controller.gst + "%"; text: view.controller.gstCharge }
            SummaryLine { objectName: "total"; total: true; label: "Coins taken"; text: view.controller.coins }
        }
    }
    Tile {
        anchors { fill: parent; leftMargin: 704; bottomMargin: links.height + 24 }

        Column {
            anchors.centerIn: parent
            width: parent.width - 80
            spacing: 24

            Button {
                objectName: "withdraw"
                width: parent.width
                height: 104
                enabled: view.ready
                fontSize: Theme.largeSize
                text: "Withdraw ₹" + view.controller.amount
                onClicked: view.controller.ToggleConfirmPopup()
            }
            Note { height: 84; verticalAlignment: Text.AlignBottom; text: "Or ask to be paid by" }
            Row {
                spacing: 20

                Repeater {
                    model: ["UPI", "Bank transfer"]

                    Button {
                        id: method

                        required property int index
                        required property var modelData

                        objectName: "payMethod" + index
                        width: 280
                        kind: view.controller.payMethod === index ? "green" : "dark"
                        icon: view.controller.payMethod === index ? "icons/check" : ""
                        fontSize: 30
                        text: modelData
                        onClicked: view.controller.payMethod = index
                    }
                }
            }
            Button { objectName: "request"; width: parent.width; enabled: view.ready; kind: "blue"; text: "Open request page"; onClicked: view.controller.WithdrawBtn() }
            Note { text: "Both pages open in your browser. They are simulations: no real money is paid out." }
        }
    }
    Row {
        id: links
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        spacing: 44

        Button { objectName: "withdraw_youtube"; width: 660; kind: "dark"; icon: "icons/help"; text: "How to withdraw"; onClicked: Scene.util.openLink("withdraw_youtube") }
        Button { objectName: "withdrawcontact"; width: 660; kind: "dark"; icon: "icons/chat"; text: "Contact us"; onClicked: Scene.util.openLink("withdrawcontact") }
    }
    Confirmation {
        parent: view
        visible: view.controller.confirming
        message: "Are you sure you want to Withdraw ₹" + view.controller.amount + "?"
        acceptText: "Withdraw"
        onAccepted: view.controller.ProcessWithdraw()
        onCancelled: view.controller.ToggleConfirmPopup()
    }
}

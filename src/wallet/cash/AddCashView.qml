import QtQuick
import Cardroom.Kit
import Cardroom.Lobby
import Cardroom.Wallet

WalletDialog {
    id: view

    required property AddCash controller

    wallet: controller
    title: "Add cash"
    width: 1560
    height: 900

    Column {
        width: 660
        spacing: 26

        BalancePlate { objectName: "walletBalance"; width: parent.width; caption: "Your balance"; text: Scene.util.shownBalance }
        Column {
            width: parent.width
            spacing: 22
            enabled: !view.controller.amountLocked && !view.controller.upi.registered

            AmountEntry {
                width: parent.width
                prefix: "₹"
                value: view.controller.amount
                onTyped: text => view.controller.AmountToAddOnValueChange(text)
                onLowered: view.controller.Decrement(50)
                onRaised: view.controller.Increment(50)
            }
            Row {
                spacing: 18

                Repeater {
                    model: [100, 500, 1000]

                    Button { required property var modelData; objectName: "add" + modelData; width: 208; kind: "green"; text: "+ ₹" + modelData; onClicked: view.controller.Increment(modelData) }
                }
            }
        }
        Summary {
            width: parent.width

            SummaryLine { label: "Service charge"; text: view.controller.serviceCharge }
            SummaryLine { label: "GST @" + view.controller.gst + "%"; text: +view.controller.gstCharge.toFixed(2) }
            SummaryLine { label: "Bonus coins"; text: view.controller.bonus }
            SummaryLine { objectName: "total"; total: true; label: "Coins you get"; text: view.controller.total }
        }
        Note { text: "The charges are included in the price." }
    }
    Item {
        anchors { fill: parent; leftMargin: 704 }

        Spinner { anchors.centerIn: parent; visible: view.controller.status === "loading" }
        PaymentPagePane { anchors.fill: parent; visible: view.controller.status === "ready" && view.controller.paymentPage; controller: view.controller }
        UpiPane { anchors.fill: parent; visible: view.controller.status === "ready" && !view.controller.paymentPage; controller: view.controller }
    }
    Confirmation {
        parent: view
        visible: view.controller.confirming
        message: "Are you sure you want to pay ₹" + view.controller.amount + "?"
        acceptText: "Pay"
        onAccepted: view.controller.ProcessPayment()
        onCancelled: view.controller.CloseConfirmPopup()
    }
}

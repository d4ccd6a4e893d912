import QtQuick
import Cardroom.Kit
import Cardroom.Wallet

// The add-cash panel's road through the payment page.
Tile {
    id: pane

    required property AddCash controller

    Column {
        anchors.centerIn: parent
        width: parent.width - 120
        spacing: 30

        Art { anchors.horizontalCenter: parent.horizontalCenter; name: "wallet/chest"; width: 480; height: 360 }
        Note {
            text: pane.controller.checking ? "Checking your last payment…\n"
                : "The payment page opens in your browser.\nIt is a simulation: no real money is paid."
        }
        Button {
            objectName: "pay"
            width: parent.width
            height: 104
            enabled: pane.controller.amount > 0 && !pane.controller.ordering
            fontSize: Theme.largeSize
            text: "Pay ₹" + pane.controller.amount
            onClicked: pane.controller.ToggleConfirmPopup()
        }
    }
}

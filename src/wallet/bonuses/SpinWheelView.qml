import QtQuick
import Cardroom.Kit
import Cardroom.Lobby
import Cardroom.Wallet

WalletDialog {
    id: view

    required property SpinWheelReward controller

    wallet: controller
    title: "Lucky spin"
    width: 1460
    height: 950

    PrizeWheel { id: wheel; numbers: view.controller.numbers; won: view.controller.won; tint: view.controller.tint }
    PrizeBanner { anchors { centerIn: wheel; verticalCenterOffset: 150 } message: view.controller.prize }
    Column {
        anchors { left: wheel.right; leftMargin: 56; right: parent.right; verticalCenter: parent.verticalCenter }
        spacing: 32

        BalancePlate { id: balance; objectName: "walletBalance"; width: parent.width; caption: "Balance"; text: Scene.session.balance }
        Repeater {
            model: [{ type: "silver", name: "Silver", kind: "green" }, { type: "gold", name: "Gold", kind: "gold" }, { type: "diamond", name: "Diamond", kind: "blue" }]

            Button {
                id: spin

                required property var modelData
                readonly property int price: view.controller.priceOf(modelData.type)

                objectName: modelData.type + "Spin"
                width: parent.width
                height: 120
                enabled: view.controller.idle && Scene.session.balance >= price
                kind: modelData.kind
                fontSize: 36
                text: modelData.name + " spin · " + price + " coins"
                onClicked: view.controller.SpinTheWheel(modelData.type)
            }
        }
        Note { text: "Every segment is equally likely. A dearer spin has the same chances and the same prizes." }
    }
    Connections {
        target: view.controller

        function onSpinStarted(segment, seconds) { wheel.spinTo(segment, seconds) }
        function onBalanceRaised() { balance.punch() }
    }
}

import QtQuick
import Cardroom.Kit
import Cardroom.Tables

// The bar under a live table: the player's total, the chips, and cancel and repeat.
WoodBar {
    id: controls

    required property LiveTable controller
    property bool repeatable: true
    property string stakePrefix
    // Takes the chip's number, from 1.
    property var pickChip: t => controller.SetCoin(t)
    property alias buttons: more.data

    atTop: false
    height: 144

    Well {
        x: 30
        y: 26
        width: Math.max(220, total.width + 40)
        height: 100

        Label { x: 20; y: 8; text: "Your bet"; color: Theme.textMuted; font.pixelSize: Theme.tinySize }
        CoinAmount { id: total; objectName: "totalStake"; x: 20; y: 42; size: 36; text: controls.stakePrefix + controls.controller.totalStake }
    }
    Row {
        x: more.children.length > 0 ? 290 : (controls.width - width) / 2
        y: 6
        spacing: 10

        IconButton { objectName: "previousChip"; y: 28; icon: "back"; onClicked: controls.controller.NextOrPreviousCoin(-1) }
        CoinSelectAnimation {
            values: controls.controller.chips
            selectedcoin: controls.controller.selectedChip
            onPicked: index => {
                controls.pickChip(index + 1)
                controls.controller.CurrentCoinValueUpdater(index + 1)
            }
        }
        IconButton { objectName: "nextChip"; y: 28; icon: "next"; onClicked: controls.controller.NextOrPreviousCoin(1) }
    }
    Row {
        anchors { right: parent.right; rightMargin: 30 }
        y: 14

        Row { id: more }
        IconButton {
            objectName: "cancelBet"
            icon: "close"
            caption: "Cancel"
            enabled: controls.controller.bettingOpen && controls.controller.totalStake > 0
            onClicked: controls.controller.CancleBetBtnFunc()
        }
        IconButton {
            objectName: "repeatBet"
            visible: controls.repeatable
            icon: "repeat"
            caption: "Repeat"
            enabled: controls.controller.canRepeat
            onClicked: controls.controller.SetPreviousBet()
        }
    }
}

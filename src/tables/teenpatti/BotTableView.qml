import QtQuick
import Cardroom.Tables
import Cardroom.Kit

// The Teen Patti table against three bots.
Item {
    id: view

    required property TeenPattiBot controller

    component Move: Button {
        property var table
        property int action
        property int chips: 0

        settleMs: Theme.settleMs
        enabled: table.canAct && chips * table.chip <= table.seats.balance
        onClicked: table.ChangePlayerAction(action)
    }

    TeenPattiFelt {
        controller: view.controller
        title: "Teen Patti"
        note: "Against bots"
        boardNamesBot: view.controller.boardNamesBot
        dealMs: 300
        chipMs: 200
        chipsPerStake: 1
    }
    ActionBar {
        Move { objectName: "pack"; table: view.controller; action: TeenPattiBot.Pack; kind: "red"; text: "Pack" }
        Move { objectName: "see"; table: view.controller; action: TeenPattiBot.See; visible: !table.seen; kind: "blue"; icon: "icons/eye"; text: "See" }
        Move { objectName: "bet"; table: view.controller; action: TeenPattiBot.Bet; chips: 1; text: table.betLabel }
        Move { objectName: "bet2x"; table: view.controller; action: TeenPattiBot.Betx2; chips: 2; kind: "green"; text: table.doubleLabel }
        Move { objectName: "show"; table: view.controller; action: TeenPattiBot.Show; chips: 1; kind: "dark"; text: table.showLabel }
    }
    ShowRequest {
        question: view.controller.request
        fromBot: true
        onAccepted: view.controller.answerSideShow(true)
        onRejected: view.controller.answerSideShow(false)
    }
}

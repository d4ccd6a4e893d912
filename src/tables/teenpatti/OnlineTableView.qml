import QtQuick
import Cardroom.Tables
import Cardroom.Kit

// The Teen Patti table of a room.
Item {
    id: view

    required property TPManager controller

    TeenPattiFelt {
        controller: view.controller
        title: "Teen Patti"
        ownChipValue: carousel.values[carousel.position]
        potPulses: view.controller.anim
    }
    Label {
        objectName: "message"
        x: Theme.margin; y: 116; width: 480; height: 84
        text: view.controller.message
        color: Theme.goldLight
        font { pixelSize: Theme.smallSize + 2; bold: true }
        wrapMode: Text.Wrap
    }
    ActionBar {
        Button { objectName: "pack"; settleMs: Theme.settleMs; visible: view.controller.canAct; kind: "red"; text: "Pack"; onClicked: view.controller.Pack() }
        Button { objectName: "see_btn"; settleMs: Theme.settleMs; visible: view.controller.canAct && !view.controller.seen; kind: "blue"; icon: "icons/eye"; text: "See"; onClicked: view.controller.See() }
        Repeater {
            model: 2
            Button {
                required property int index
                readonly property int times: index + 1
                readonly property bool blind: !view.controller.seen

                objectName: (blind ? "blind" : "chaal") + (times === 2 ? "2x" : "")
                settleMs: Theme.settleMs
                visible: view.controller.canAct
                kind: times === 2 ? "green" : "gold"
                text: (blind ? "Blind" : "Chaal") + (times === 2 ? "x2 - " : " - ") + times * (blind ? view.controller.blind : view.controller.chaal)
                onClicked: blind ? view.controller.Blind(times) : view.controller.Chaal(times)
            }
        }
        Label { objectName: "hint"; visible: !view.controller.canAct; height: Theme.touchSize; text: view.controller.hint; color: Theme.textMuted }
        Button { objectName: "show"; settleMs: Theme.settleMs; visible: view.controller.canShow; kind: "blue"; text: "Show"; onClicked: view.controller.SendShowRequest() }
    }
    ChipCarousel {
        id: carousel
        x: 16
        y: 974
        position: view.controller.coin
        onPrevious: view.controller.prevCoin()
        onNext: view.controller.nextCoin()
    }
    WinnerCards { x: 1490; y: 120; hand: view.controller.winnerCards }
    ShowRequest {
        question: view.controller.request
        asker: view.controller.requester
        onAccepted: view.controller.AcceptShowReqBtn()
        onRejected: view.controller.declineShowRequest()
    }
    Duel { ours: view.controller.duelLeft; theirs: view.controller.duelRight }
}

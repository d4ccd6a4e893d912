import QtQuick
import Cardroom.Kit
import Cardroom.Tables

// The live Dragon vs Tiger table.
Item {
    id: view

    required property MultiTDController controller
    property bool historyOpen

    // A member's chip lands where it was aimed in its side's area, and an invented one anywhere on it.
    component AimedFrame: LiveFrame {
        id: aimed

        function landingPoint(side: int): point {
            const area = aimed.areas[side].landing
            const aim = (aimed.controller as MultiTDController).aim()
            const along = (length, share) => aimed.chips.chipSize / 2 + share * (length - aimed.chips.chipSize)
            return aim ? area.mapToItem(aimed.chips, along(area.width, aim.x), along(area.height, aim.y)) : aimed.chips.randomPointIn(area)
        }
    }

    AimedFrame {
        id: frame
        anchors.fill: parent
        controller: view.controller
        title: "Dragon vs Tiger"
        felt: "#3d1420"
        stakePrefix: "Rs."
        clockShakes: false
        areas: board.areas
        overlay: VsAnim { objectName: "VsAnim"; x: (parent.width - width) / 2; y: 150; visible: view.controller.clashing }

        DuelBoard { id: board; controller: view.controller; faces: view.controller.faces; winSide: view.controller.winSide; odds: [2, 8, 2]; pots: view.controller.pots; stakePrefix: "Rs." }
        Label { x: 8; y: 56; text: "Last rounds, newest first"; color: Theme.goldLight; font.pixelSize: Theme.tinySize }
        DuelMarks { objectName: "frontRow"; y: 92; beadSize: 46; sides: view.controller.history.frontRow }
        Button { objectName: "openHistory"; x: 1170; y: 80; kind: "dark"; icon: "icons/history"; text: "History"; onClicked: view.historyOpen = true }
    }
    Scrim { visible: view.historyOpen }
    DuelHistoryPanel {
        objectName: "previousrespanel"
        history: view.controller.history
        scale: view.historyOpen ? 1 : 0
        visible: scale > 0
        onCloseRequested: view.historyOpen = false

        Behavior on scale { NumberAnimation { duration: 500; easing.type: Easing.OutQuad } }
    }
}

import QtQuick
import Cardroom.Tables

// The Dragon vs Tiger practice table.
SidesPracticeFrame {
    id: view

    readonly property TDController table: controller as TDController

    title: "Dragon vs Tiger"
    felt: "#3d1420"
    hint: "Pick a chip, then tap a side.\nThe higher card wins. Aces are low."
    areas: board.areas

    DuelBoard { id: board; controller: view.table; faces: view.table.faces; winSide: view.table.winSide; odds: [1.5, 2, 1.5]; turnMs: 3000; stakePrefix: "$" }
    WaitNotice { y: 436; visible: view.table.flashing }
}

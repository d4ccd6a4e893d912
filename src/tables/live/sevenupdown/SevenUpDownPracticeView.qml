import QtQuick
import Cardroom.Tables

// The Seven Up Down practice table.
SidesPracticeFrame {
    id: view

    readonly property UDController table: controller as UDController

    title: "Seven Up Down"
    hint: "Pick a chip, then tap a side.\nYou are betting play money."
    hasCrowd: true
    areas: board.areas
    dealer: board.dealer

    DiceBoard { id: board; controller: view.table; dice: view.table.dice; winSide: view.table.winSide; stakePrefix: "$" }
    DiceRules {}
}

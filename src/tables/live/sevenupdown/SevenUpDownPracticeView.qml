import QtQuick

// The Seven Up Down practice table.
SidesPracticeFrame {
    id: view

    title: "Seven Up Down"
    hint: "Pick a chip, then tap a side.\nYou are betting play money."
    hasCrowd: true
    areas: board.areas
    dealer: board.dealer

    DiceBoard { id: board; controller: view.controller; stakePrefix: "$" }
    DiceRules {}
}

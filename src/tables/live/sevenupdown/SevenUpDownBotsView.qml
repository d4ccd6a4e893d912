import QtQuick

// The Seven Up Down table at which only bots bet.
SidesPracticeFrame {
    id: view

    title: "Seven Up Down"
    hint: "Only bots bet at this table. Sit back and watch how a round is played and paid."
    areas: board.areas
    dealer: board.dealer

    DiceBoard { id: board; controller: view.controller }
    DiceRules {}
}

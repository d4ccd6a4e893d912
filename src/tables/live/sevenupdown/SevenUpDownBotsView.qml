import QtQuick
import Cardroom.Tables

// The Seven Up Down table at which only bots bet.
SidesPracticeFrame {
    id: view

    readonly property MyNewUD_Controller table: controller as MyNewUD_Controller

    title: "Seven Up Down"
    hint: "Only bots bet at this table. Sit back and watch how a round is played and paid."
    areas: board.areas
    dealer: board.dealer

    DiceBoard { id: board; controller: view.table; dice: view.table.dice; winSide: view.table.winSide }
    DiceRules {}
}

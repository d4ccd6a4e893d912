import Cardroom.Kit

// Asked before a bot table takes its first coin.
Question {
    title: "Play against bots?"
    message: "Your opponents at this " + (matchmaker.rummySelected ? "Rummy" : "Teen Patti") + " table are bots, not people.\n"
             + "The " + (matchmaker.rummySelected ? "entry" : "boot") + " is " + matchmaker.entry + " coins a round, taken from your balance."
             + (matchmaker.rummySelected ? "" : "\nEveryone starts blind, and so pays half of it.")
    cancelText: "Go back"
    acceptText: "Play bots"
    onAccepted: matchmaker.acceptBotTable()
}

import Cardroom.Kit
import Cardroom.Lobby

// Asked before a bot table takes its first coin.
Question {
    required property Panel controller

    panel: controller
    title: "Play against bots?"
    message: "Your opponents at this " + (Scene.matchmaker.rummySelected ? "Rummy" : "Teen Patti") + " table are bots, not people.\n"
             + "The " + (Scene.matchmaker.rummySelected ? "entry" : "boot") + " is " + Scene.matchmaker.entry + " coins a round, taken from your balance."
             + (Scene.matchmaker.rummySelected ? "" : "\nEveryone starts blind, and so pays half of it.")
    cancelText: "Go back"
    acceptText: "Play bots"
    onAccepted: Scene.matchmaker.acceptBotTable()
}

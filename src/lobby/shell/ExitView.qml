import Cardroom.Kit
import Cardroom.Lobby

Question {
    required property Panel controller

    panel: controller
    title: "Leave Cardroom?"
    message: "Your coins stay with your account."
    cancelText: "Stay"
    acceptText: "Exit"
    acceptKind: "red"
    onAccepted: Scene.ui.EXIT_exit()
}

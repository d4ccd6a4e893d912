import Cardroom.Kit

Question {
    title: "Leave Cardroom?"
    message: "Your coins stay with your account."
    cancelText: "Stay"
    acceptText: "Exit"
    acceptKind: "red"
    onAccepted: ui.EXIT_exit()
}

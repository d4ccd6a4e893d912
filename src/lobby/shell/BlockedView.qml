import Cardroom.Kit

Question {
    title: "Account blocked"
    message: "This account has been blocked and cannot play.\nOur help pages say how to reach support."
    cancelText: "Close"
    acceptText: "Get help"
    onAccepted: util.openLink("help_website")
}

import Cardroom.Kit
import Cardroom.Lobby

Question {
    required property Panel controller

    panel: controller
    title: "Account blocked"
    message: "This account has been blocked and cannot play.\nOur help pages say how to reach support."
    cancelText: "Close"
    acceptText: "Get help"
    onAccepted: Scene.util.openLink("help_website")
}

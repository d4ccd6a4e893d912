import Cardroom.Kit
import Cardroom.Lobby

Question {
    required property Panel controller

    panel: controller
    title: "Logout"
    message: "Log out of this account?\nYou will play on as this device's guest."
    acceptText: "Logout"
    acceptKind: "red"
    onAccepted: (Scene.ui.screen(Destination.SignIn) as AuthenticationManager).SignOut()
}

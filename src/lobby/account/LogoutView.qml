import Cardroom.Kit
import Cardroom.Lobby

Question {
    title: "Logout"
    message: "Log out of this account?\nYou will play on as this device's guest."
    acceptText: "Logout"
    acceptKind: "red"
    onAccepted: ui.screen(Destination.SignIn).SignOut()
}

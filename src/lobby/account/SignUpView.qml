import QtQuick
import Cardroom.Kit
import Cardroom.Lobby

Dialog {
    id: signUp

    required property Registration controller
    readonly property bool verified: controller.verifiedPhone !== ""

    panel: controller
    title: "Sign up"
    width: 1360
    height: 840

    Illustration {
        art: signUp.verified ? "lobby/aces" : "lobby/phone"
        headline: signUp.verified ? "Almost there" : "Confirm your phone"
        words: signUp.verified ? "Step 2 of 2. Choose the name that other players will see."
                               : "Step 1 of 2. We send you a one-time password to make sure the number is yours."
    }
    Item {
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
        width: 730

        OtpScreen { anchors.verticalCenter: parent.verticalCenter; visible: !signUp.verified; registration: signUp.controller }
        SignUpForm { anchors.verticalCenter: parent.verticalCenter; visible: signUp.verified; registration: signUp.controller }
    }
}

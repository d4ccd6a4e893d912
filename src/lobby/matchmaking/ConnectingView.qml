import QtQuick
import Cardroom.Kit
import Cardroom.Lobby

// Covers the lobby until the room service is ready. A short wait passes without a word.
BusyPlate {
    SequentialAnimation on opacity {
        PropertyAction { value: 0 }
        PauseAnimation { duration: 300 }
        NumberAnimation { to: 1; duration: 200 }
    }

    Heading { text: "Connecting to the tables…"; TextAnimation { animationType: TextAnimation.Wave; duration: 1.6; strength: 8 } }
    Button { objectName: "playOffline"; anchors.horizontalCenter: parent.horizontalCenter; kind: "dark"; text: "Play offline"; onClicked: Scene.matchmaker.playOffline() }
}

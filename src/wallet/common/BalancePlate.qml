import QtQuick
import Cardroom.Kit

// A captioned number of coins.
Well {
    id: plate

    property alias caption: caption.text
    property string text

    function punch() {
        punching.restart()
    }

    width: 440
    height: Theme.touchSize

    Label { id: caption; x: 28; height: parent.height; color: Theme.textMuted; font.pixelSize: Theme.smallSize }
    CoinAmount { anchors { right: parent.right; rightMargin: 28; verticalCenter: parent.verticalCenter } text: plate.text; size: 36 }
    SequentialAnimation {
        id: punching

        NumberAnimation { target: plate; property: "scale"; to: 1.2; duration: 200; easing.type: Easing.InOutQuad }
        NumberAnimation { target: plate; property: "scale"; to: 1; duration: 200; easing.type: Easing.InOutQuad }
    }
}

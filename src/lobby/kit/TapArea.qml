import QtQuick
import Cardroom.Native

// Makes its parent tappable, with the click sound, and never smaller than a finger.
MouseArea {
    // `centre` is on the stage, for a pop-up to grow from.
    signal tapped(point centre)

    anchors.centerIn: parent
    width: Math.max(parent.width, Theme.touchSize)
    height: Math.max(parent.height, Theme.touchSize)
    cursorShape: Qt.PointingHandCursor

    onClicked: {
        Sound.play("click")
        let stage = parent
        while (stage.parent && stage.objectName !== "stage")
            stage = stage.parent
        tapped(mapToItem(stage, width / 2, height / 2))
    }
}

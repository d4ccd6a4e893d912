import QtQuick
import Cardroom.Kit

// The game in two sentences, for the tables that keep no history.
Well {
    y: 22
    width: 390
    height: 200

    Heading { x: 22; y: 6; text: "How it is played"; font.pixelSize: Theme.smallSize }
    Label {
        anchors { fill: parent; margins: 22; topMargin: 46; bottomMargin: 12 }
        text: "Two dice are rolled. Their total is below 7, exactly 7 or above 7, and that side wins."
        font.pixelSize: Theme.smallSize
        wrapMode: Text.Wrap
    }
}

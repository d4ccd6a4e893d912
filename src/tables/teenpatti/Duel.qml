import QtQuick
import Cardroom.Kit

// The two hands of a show, which rush in from either side: the local one from the left.
Item {
    id: duel

    property alias ours: ours.hand
    property alias theirs: theirs.hand
    readonly property bool running: ours.hand.faces.length > 0
    property real entrance: running ? 1 : 0

    objectName: "duel"
    y: 300
    width: parent.width
    height: 460
    visible: running

    Behavior on entrance { NumberAnimation { duration: 400; easing.type: Easing.OutBack } }

    Rectangle { x: -width; width: Theme.bleed; height: parent.height; color: Theme.blue }
    Rectangle { x: parent.width; width: Theme.bleed; height: parent.height; color: Theme.red }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.blue }
            GradientStop { position: 0.5; color: Theme.night }
            GradientStop { position: 1; color: Theme.red }
        }
    }
    Rectangle { anchors { fill: parent; leftMargin: -Theme.bleed; rightMargin: -Theme.bleed } color: "transparent"; border { width: 4; color: Theme.gold } }
    HandExhibit { id: ours; x: -width + (width + 220) * duel.entrance; anchors.verticalCenter: parent.verticalCenter }
    HandExhibit { id: theirs; x: duel.width - (width + 220) * duel.entrance; anchors.verticalCenter: parent.verticalCenter }
    Heading { anchors.centerIn: parent; text: "VS"; font.pixelSize: 150; scale: 3 - 2 * duel.entrance; opacity: duel.entrance }
}

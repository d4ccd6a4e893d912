import QtQuick

// Dims the whole window and keeps taps from what lies under it.
Rectangle {
    anchors { fill: parent; margins: -Theme.bleed }
    color: Theme.scrim

    MouseArea { anchors.fill: parent; hoverEnabled: true; onWheel: wheel => wheel.accepted = true }
}

import QtQuick

// A wooden bar along the top or the bottom of the stage. It runs on to the window's edges.
Item {
    id: bar

    property bool atTop: true

    y: atTop ? 0 : parent.height - height
    width: parent.width

    Rectangle { x: -Theme.bleed; y: bar.atTop ? -height : bar.height; width: plank.width; height: Theme.bleed; color: Theme.woodDark }
    Rectangle {
        id: plank
        x: -Theme.bleed
        width: bar.width + 2 * Theme.bleed
        height: bar.height
        gradient: Gradient {
            GradientStop { position: 0; color: bar.atTop ? Theme.woodDark : Theme.woodLight }
            GradientStop { position: 0.55; color: Theme.wood }
            GradientStop { position: 1; color: bar.atTop ? Theme.woodLight : Theme.woodDark }
        }

        Rectangle { y: bar.atTop ? bar.height : -height; width: parent.width; height: 10; color: "#40000000" }
        Rectangle { y: bar.atTop ? bar.height - height : 0; width: parent.width; height: 3; color: Theme.gold }
    }
}

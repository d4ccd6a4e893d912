import QtQuick
import Cardroom.Kit
import Cardroom.Native

// The cloth of a betting table in its wooden rail, between the two bars of the stage.
Item {
    id: table

    property color color: Theme.felt

    x: 150
    y: 142
    width: 1620
    height: 860

    RoundedBox { anchors { fill: parent; margins: -12 } radius: 132; color: "transparent"; border { width: 14; color: Theme.well } }
    Inlay {
        anchors.fill: parent
        radius: 120
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.woodLight }
            GradientStop { position: 1; color: Theme.woodDark }
        }
    }
    Inlay {
        anchors { fill: parent; margins: 28 }
        radius: 94
        rim: Theme.gold
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.darker(table.color, 1.15) }
            GradientStop { position: 0.4; color: Qt.lighter(table.color, 1.4) }
            GradientStop { position: 1; color: Qt.darker(table.color, 1.15) }
        }
    }
}

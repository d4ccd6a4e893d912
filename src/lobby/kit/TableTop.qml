import QtQuick
import Cardroom.Native

// An oval table of any size: a wooden rail with a gold inlay around lit felt.
Item {
    id: table

    property color felt: Theme.feltLight
    property real radius: Math.min(width, height) / 2
    property int rail: 38
    readonly property int shadow: 42

    component Oval: RoundedBox {
        property real inset

        anchors { fill: parent; margins: table.shadow + inset }
        radius: Math.max(0, table.radius - inset)
        color: "transparent"
    }

    Item {
        anchors { fill: parent; margins: -table.shadow }
        // Drawn once and kept, with room for the shadow: so many large layers would slow every frame.
        layer { enabled: true; smooth: true }

        Repeater {
            model: 4

            Oval {
                required property int index

                inset: -7 * index
                color: "#26000000"
                transform: Translate { y: 20 }
            }
        }
        Oval { color: Theme.woodDark; transform: Translate { y: 12 } }
        Oval {
            border { width: 2; color: "#a06a3c" }
            gradient: Gradient {
                GradientStop { position: 0; color: "#85502a" }
                GradientStop { position: 0.5; color: Theme.woodLight }
                GradientStop { position: 1; color: "#4a2915" }
            }
        }
        Oval { inset: table.rail * 0.22; border { width: table.rail * 0.2; color: "#1cffe0b0" } }
        Oval { inset: table.rail * 0.7; color: "#60140803" }
        Oval { inset: table.rail - 4; color: Qt.darker(table.felt, 1.12); border { width: 4; color: Theme.gold } }
        Image { anchors { fill: parent; margins: table.shadow + table.rail } source: Theme.art("effects/spotlight"); sourceSize: Qt.size(640, 360) }
        Repeater {
            model: 5

            Oval {
                required property int index

                inset: table.rail
                border { width: 4 + 6 * index; color: "#14000000" }
            }
        }
        Oval { inset: table.rail + 44; border { width: 2; color: Theme.hairline } }
    }
}

import QtQuick
import Cardroom.Native

// A large rounded plate with a thin rim. The plate is drawn opaque, which spares the renderer everything under
// it; the rim hides its unsmoothed edge.
RoundedBox {
    id: inlay

    property color rim: Theme.goldDark

    antialiasing: false

    RoundedBox {
        anchors { fill: parent; margins: -1 }
        radius: inlay.radius + 1
        color: "transparent"
        border { width: 3; color: inlay.rim }
    }
}

import QtQuick
import Cardroom.Kit

// Names the area that a board is aimed at, and its odds, where the finger does not hide them.
Item {
    id: aim

    required property RouletteBoard board
    readonly property var about: board.layout.areas[board.aimed]
    readonly property point spot: about ? board.anchorIn(parent, board.aimed) : Qt.point(0, 0)

    visible: about !== undefined
    x: spot.x
    y: spot.y

    Well {
        x: Math.max(Theme.gap - aim.x, Math.min(-width / 2, aim.parent.width - Theme.gap - aim.x - width))
        y: -160
        width: words.width + 48
        height: 60
        color: Theme.night
        border.color: Theme.gold

        Label {
            id: words
            objectName: "aim"
            anchors.centerIn: parent
            text: aim.about ? aim.about.name + "  ·  pays " + aim.about.odds + " to 1" : ""
            font { pixelSize: Theme.smallSize + 2; bold: true }
        }
    }
}

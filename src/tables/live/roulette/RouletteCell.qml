import QtQuick
import Cardroom.Kit

// One painted box of the Roulette board: a number, or an outside area. Its label lies in `labels`, over
// every cell, so that all the labels are drawn together in a few batches and not one each.
Rectangle {
    id: cell

    required property RouletteLayout layout
    required property int area
    // At the board's origin, above all the cells.
    required property Item labels
    // Under the bet that a finger is resting on.
    property bool aimed
    property bool winning

    readonly property var about: layout.areas[area]
    readonly property rect box: layout.cellOf(area)
    readonly property bool isNumber: about.kind === "Number"
    readonly property bool isColour: area === layout.redArea || area === layout.blackArea
    readonly property color paint: isNumber || isColour ? layout.colourOf(about.numbers[0]) : Theme.feltLight

    x: box.x - 1
    y: box.y - 1
    width: box.width + 2
    height: box.height + 2
    border { width: 2; color: Theme.gold }
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.lighter(cell.paint, 1.12) }
        GradientStop { position: 1; color: Qt.darker(cell.paint, 1.35) }
    }

    Rectangle { anchors.fill: parent; visible: cell.aimed; color: "#70fbe7a6" }
    Rectangle {
        objectName: "winning" + cell.area
        anchors.fill: parent
        visible: cell.winning
        color: "#58ffd24a"
        border { width: 7; color: "#fffbe8" }

        SequentialAnimation on opacity {
            running: cell.winning
            loops: Animation.Infinite
            NumberAnimation { from: 1; to: 0.3; duration: 300; easing.type: Easing.InQuad }
            NumberAnimation { to: 1; duration: 300; easing.type: Easing.OutQuad }
        }
    }
    Heading {
        parent: cell.labels
        x: cell.x + (cell.width - width) / 2
        y: cell.y + (cell.height - height) / 2
        text: cell.isNumber ? cell.area : cell.about.kind === "Column" ? "2 to 1" : cell.about.name
        color: cell.isNumber || cell.isColour || cell.winning ? Theme.text : Theme.goldLight
        font.pixelSize: cell.isNumber ? cell.layout.cellWidth * 0.42 : cell.about.kind === "Column" ? cell.layout.cellWidth * 0.26 : Theme.largeSize
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Kit
import Cardroom.Native

// The betting board. While a finger is down, the board lights the numbers of the bet under it and names that
// bet, so it can slide onto a line or a corner; lifting it picks the area.
Item {
    id: board

    required property RouletteLayout layout
    // The number whose areas blink; -1 for none.
    property int winner: -1
    // The area whose numbers are lit; -1 for none.
    property int aimed: enabled && finger.containsMouse ? areaAt(finger.mouseX + finger.x, finger.mouseY + finger.y) : -1

    readonly property var playable: layout.areas.map((about, area) => area).filter(area => layout.areas[area].playable)
    // Later zones lie over earlier ones.
    readonly property var stacked: playable.slice().sort((a, b) => reachOf(a) - reachOf(b) || a - b)
    readonly property var aimedNumbers: aimed < 0 ? [] : layout.areas[aimed].numbers

    signal picked(int area)

    function reachOf(area) {
        return layout.cellOf(area) ? 0 : layout.areas[area].numbers.length
    }

    function areaAt(x, y) {
        return zones.childAt(x, y)?.area ?? -1
    }

    function anchorIn(item, area) {
        return mapToItem(item, layout.anchorOf(area))
    }

    width: layout.width
    height: layout.height

    Repeater {
        model: board.playable.filter(area => board.layout.isOnRail(area))

        RoundedBox {
            required property int modelData
            readonly property bool street: board.layout.areas[modelData].kind === "Street"

            x: board.layout.anchorOf(modelData).x - width / 2
            y: board.layout.railHeight - 16 - height / 2
            width: street ? 44 : 12
            height: street ? 8 : 12
            radius: street ? 4 : 0
            rotation: street ? 0 : 45
            color: Theme.gold
            opacity: 0.6
        }
    }
    Repeater {
        model: board.playable.filter(area => board.layout.cellOf(area))

        RouletteCell {
            required property int modelData

            layout: board.layout
            area: modelData
            labels: cellLabels
            aimed: board.aimed === area || board.aimedNumbers.includes(area)
            winning: about.numbers.includes(board.winner)
        }
    }
    Item { id: cellLabels }
    RoundedBox {
        readonly property point spot: board.aimed >= 0 ? board.layout.anchorOf(board.aimed) : Qt.point(0, 0)

        x: spot.x - radius
        y: spot.y - radius
        width: 76
        height: width
        radius: width / 2
        visible: board.enabled && board.aimed >= 0
        color: "transparent"
        border { width: 4; color: Theme.text }
    }
    Item {
        id: zones

        Repeater {
            model: board.stacked

            Item {
                required property int modelData
                readonly property int area: modelData
                readonly property rect zone: board.layout.zoneOf(area)

                objectName: "area" + area
                x: zone.x
                y: zone.y
                width: zone.width
                height: zone.height
            }
        }
    }
    MouseArea {
        id: finger
        anchors { fill: parent; topMargin: -board.layout.railHeight / 2 }
        hoverEnabled: true
        onReleased: mouse => {
            const area = board.areaAt(mouse.x + x, mouse.y + y)
            if (area >= 0)
                board.picked(area)
        }
    }
}

import QtQuick

// Where everything lies on the Roulette board. An inside area's place follows from the numbers it covers.
QtObject {
    // From `describeRouletteAreas`.
    // A plain array: a list property of a controller would be read anew for every element.
    required property var areas
    property real cellWidth: 124
    property real cellHeight: 124
    property real outsideHeight: 88

    // The band above the numbers, from which streets and six lines are played.
    readonly property real railHeight: 40
    // How wide a line between two numbers is to a finger.
    readonly property real lineReach: 54
    readonly property real numbersBottom: railHeight + 3 * cellHeight
    readonly property real width: 14 * cellWidth
    readonly property real height: numbersBottom + 2 * outsideHeight

    readonly property int redArea: 144
    readonly property int blackArea: 145
    readonly property int firstEvenMoneyArea: 142

    function isRed(number) {
        return areas[redArea].numbers.includes(number)
    }

    function colourOf(number) {
        return number === 0 ? "#149a5c" : isRed(number) ? "#c22a33" : "#1b1b21"
    }

    function numberCell(number) {
        if (number === 0)
            return Qt.rect(0, railHeight, cellWidth, 3 * cellHeight)
        return Qt.rect(Math.ceil(number / 3) * cellWidth, railHeight + (2 - (number - 1) % 3) * cellHeight, cellWidth, cellHeight)
    }

    // The box painted for an area; null for one that lies on a line.
    function cellOf(area) {
        const first = numberCell(areas[area].numbers[0])
        switch (areas[area].kind) {
        case "Number":
            return first
        case "Column":
            return Qt.rect(13 * cellWidth, first.y, cellWidth, cellHeight)
        case "Dozen":
            return Qt.rect(first.x, numbersBottom, 4 * cellWidth, outsideHeight)
        case "Even money":
            return Qt.rect((1 + 2 * (area - firstEvenMoneyArea)) * cellWidth, numbersBottom + outsideHeight, 2 * cellWidth, outsideHeight)
        }
        return null
    }

    function isOnRail(area) {
        return areas[area].kind === "Street" || areas[area].kind === "Six line"
    }

    // Where the area's chips lie.
    function anchorOf(area) {
        const cell = cellOf(area)
        const cells = cell ? [cell] : areas[area].numbers.filter(number => number > 0).map(numberCell)
        const mean = measure => cells.reduce((sum, each) => sum + measure(each), 0) / cells.length
        const x = areas[area].playable ? mean(each => each.x + each.width / 2) : cellWidth
        const onRail = isOnRail(area) || (!areas[area].playable && cells.length === 3)
        return Qt.point(x, onRail ? railHeight - 10 : mean(each => each.y + each.height / 2))
    }

    // What a finger may touch to play the area. Where zones overlap, the area with more numbers wins.
    function zoneOf(area) {
        const cell = cellOf(area)
        if (cell)
            return cell
        const numbers = areas[area].numbers
        const first = numberCell(numbers[0])
        const last = numberCell(numbers[numbers.length - 1])
        const width = first.x === last.x ? cellWidth : lineReach
        const height = isOnRail(area) ? 2 * railHeight : first.y === last.y ? cellHeight : lineReach
        const anchor = anchorOf(area)
        return Qt.rect(anchor.x - width / 2, anchor.y - height / 2 - (isOnRail(area) ? 10 : 0), width, height)
    }
}

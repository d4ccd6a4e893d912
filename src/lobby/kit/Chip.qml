import QtQuick

// A betting chip, drawn as the highest denomination that `value` reaches. A bot's chip is only decoration, and says so.
Art {
    property int value: 50
    property bool decoration

    width: 72
    height: width
    name: "chips/" + (decoration ? "bot" : [5000, 1000, 500, 100, 50, 25, 10].find(step => value >= step) ?? 0)
}

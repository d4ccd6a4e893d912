import QtQuick

// A betting chip, drawn as the highest denomination that `value` reaches.
Art {
    property int value: 50
    property bool decoration

    width: 72
    height: width
    name: Theme.chipArt(value, decoration)
}

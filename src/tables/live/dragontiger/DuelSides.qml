pragma Singleton
import QtQuick

// How the three sides of Dragon vs Tiger look, by side number.
QtObject {
    readonly property int tiger: 0
    readonly property int tie: 1
    readonly property int dragon: 2
    readonly property var names: ["Tiger", "Tie", "Dragon"]
    readonly property var colors: ["#c8561c", "#1f8f5c", "#2a64b8"]
    readonly property var emblems: ["emblems/tiger", "", "emblems/dragon"]
}

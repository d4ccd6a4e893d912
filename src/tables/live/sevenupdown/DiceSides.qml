pragma Singleton
import QtQuick

// How the three sides of Seven Up Down look, from the left.
QtObject {
    readonly property var areas: [
        { side: 2, name: "betDown", title: "Down  2–6", caption: "2–6", odds: "Pays 2×", tint: "#b8343c" },
        { side: 1, name: "bet7", title: "Seven", caption: "7", odds: "Pays 7×", tint: "#b07d1c" },
        { side: 0, name: "betUp", title: "Up  8–12", caption: "8–12", odds: "Pays 2×", tint: "#2a64b8" }
    ]

    function tintOf(side) {
        return areas.find(area => area.side === side).tint
    }
}

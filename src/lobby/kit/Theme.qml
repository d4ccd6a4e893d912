pragma Singleton
import QtQuick

// The app's colours, type sizes and spacing, in the units of the 1920 by 1080 stage.
QtObject {
    readonly property color feltLight: "#17714c"
    readonly property color felt: "#0e4a33"
    readonly property color feltDark: "#072b1d"
    readonly property color night: "#03140d"
    readonly property color woodLight: "#5a3520"
    readonly property color wood: "#3a2013"
    readonly property color woodDark: "#1f0f08"
    readonly property color goldLight: "#fbe7a6"
    readonly property color gold: "#e9bd58"
    readonly property color goldDark: "#a9771f"
    readonly property color text: "#fbf4e2"
    readonly property color textMuted: "#a9c4b5"
    readonly property color textOnGold: "#2b1a05"
    readonly property color win: "#5fe09a"
    readonly property color lose: "#ff7a70"
    readonly property color red: "#c2333b"
    readonly property color blue: "#2f6fc0"
    readonly property color well: "#59000000"
    readonly property color hairline: "#40e9bd58"
    readonly property color scrim: "#b8010a06"

    readonly property string bodyFont: "Lato"
    readonly property string displayFont: "Noto Serif"
    readonly property int tinySize: 22
    readonly property int smallSize: 26
    readonly property int bodySize: 32
    readonly property int largeSize: 40
    readonly property int titleSize: 50
    readonly property int hugeSize: 84

    readonly property int gap: 16
    readonly property int margin: 40
    readonly property int radius: 22
    readonly property int touchSize: 88
    /// How long a button in a row that rearranges itself under the finger ignores taps after it moves.
    readonly property int settleMs: 300
    // How far bars and scrims reach past the stage, to fill a window of another shape.
    readonly property int bleed: 2000

    function art(name) {
        return name ? "qrc:/assets/" + name + ".svg" : ""
    }

    // A betting chip's picture: the highest denomination that the value reaches. A bot's chip is only
    // decoration, and says so.
    function chipArt(value, decoration) {
        return "chips/" + (decoration ? "bot" : [5000, 1000, 500, 100, 50, 25, 10].find(step => value >= step) ?? 0)
    }

    // The colour a share of the way from one to another.
    function mix(from, to, share) {
        const part = name => from[name] + (to[name] - from[name]) * share
        return Qt.rgba(part("r"), part("g"), part("b"), part("a"))
    }

    // For decoration only: outcomes are never drawn in QML.
    function between(least, most) {
        return least + Math.random() * (most - least)
    }
}

import QtQuick
import Cardroom.Native

// One card. Its rank and suit can be read in the left third, so a hand may overlap. Changing `faceUp` turns it over.
Item {
    id: card

    // As rules::faceName gives it. Without one the back shows.
    property string face
    property bool faceUp: true
    property int flipMs: 300
    property bool highlighted
    property bool dimmed
    // From 0, back up, to 1, face up.
    property real turn: faceUp ? 1 : 0
    readonly property bool showsFace: turn > 0.5 && face !== ""
    readonly property real radius: width * 0.08

    width: 140
    height: Math.round(width * 1.4)

    Behavior on turn { NumberAnimation { duration: card.flipMs; easing.type: Easing.InOutQuad } }

    Item {
        anchors.fill: parent
        transform: Scale {
            origin { x: card.width / 2; y: card.height / 2 }
            xScale: Math.abs(Math.cos(card.turn * Math.PI))
            yScale: 1 + 0.08 * Math.sin(card.turn * Math.PI)
        }

        // The shadow is a rim as wide as the corners and the drop, which is all of it that the card leaves
        // showing: its middle would be drawn under the card for nothing.
        RoundedBox {
            anchors { fill: parent; margins: -2; topMargin: 0; bottomMargin: -5 }
            radius: card.radius + 2
            color: "transparent"
            border { width: card.radius + 7; color: "#48000000" }
        }
        RoundedBox {
            anchors { fill: parent; margins: -10 }
            visible: card.highlighted
            radius: card.radius + 10
            color: "#ffd75e"
            border { width: 5; color: "#66ffd75e" }
        }
        // Smoothed edges only where they slant: an upright card then batches with its shadow and its neighbours.
        Art { anchors.fill: parent; antialiasing: card.rotation % 90 !== 0; name: "cards/" + (card.showsFace ? card.face : "back") }
        RoundedBox { anchors.fill: parent; visible: card.dimmed; radius: card.radius; color: "#8003140d" }
    }
}

import QtQuick
import Cardroom.Kit
import Cardroom.Native

// A game's picture and name, to tap.
Item {
    id: tile

    property string art
    property string title
    property string tag

    signal clicked

    width: 400
    height: 340
    scale: area.pressed ? 0.96 : area.containsMouse ? 1.025 : 1

    Behavior on scale { NumberAnimation { duration: 110 } }

    RoundedBox { y: 10; width: parent.width; height: parent.height; radius: 26; color: "transparent"; border { width: 14; color: Theme.well } }
    Art { anchors.fill: parent; name: duel.active ? "" : tile.art }
    Loader { id: duel; anchors.fill: parent; active: tile.art === "tiles/dragontiger"; sourceComponent: DuelArt {} }
    RoundedBox { anchors { fill: parent; margins: -1 } radius: 27; color: "transparent"; border { width: 4; color: Theme.gold } }
    Heading { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 } text: tile.title; font.pixelSize: Theme.largeSize }
    RoundedBox {
        x: 18
        y: 18
        width: tagText.width + 28
        height: 38
        radius: 19
        visible: tile.tag !== ""
        color: tile.tag === "LIVE" ? Theme.red : Theme.night
        border { width: 1; color: Theme.goldLight }

        Label { id: tagText; anchors.centerIn: parent; text: tile.tag; font { pixelSize: 20; weight: Font.Black; letterSpacing: 1 } }
    }
    TapArea { id: area; hoverEnabled: true; onTapped: tile.clicked() }
}

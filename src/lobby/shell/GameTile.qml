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
    // Drawn off the main thread and faded in, so that a lobby answers taps before its pictures are ready.
    Item {
        anchors.fill: parent
        opacity: ((duel.item as Image) ?? picture).status === Image.Ready ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: 150 } }

        Art { id: picture; anchors.fill: parent; name: duel.active ? "" : tile.art; asynchronous: true }
        Loader { id: duel; anchors.fill: parent; active: tile.art === "tiles/dragontiger"; sourceComponent: DuelArt { asynchronous: true } }
    }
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

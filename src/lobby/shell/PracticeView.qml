import QtQuick
import Cardroom.Kit
import Cardroom.Lobby

// The list of the tables that run on the device alone.
Dialog {
    required property Panel controller

    panel: controller
    title: "Practice"
    width: 1400
    height: 990

    Label {
        width: parent.width
        text: "No coins are at stake at these tables, and they need no connection."
        color: Theme.textMuted
        horizontalAlignment: Text.AlignHCenter
    }
    Repeater {
        model: [
            { panel: "andarBaharPractice", art: "andarbahar", title: "Andar Bahar", tag: "PRACTICE" },
            { panel: "dragonTigerPractice", art: "dragontiger", title: "Dragon vs Tiger", tag: "PRACTICE" },
            { panel: "sevenUpDownPractice", art: "sevenupdown", title: "Seven Up Down", tag: "PRACTICE" },
            { panel: "sevenUpDownBots", art: "sevenupdown", title: "Seven Up Down", tag: "BOTS ONLY" },
            { panel: "roulettePractice", art: "roulette", title: "Roulette", tag: "SIMULATION" }
        ]

        GameTile {
            required property var modelData
            required property int index

            objectName: modelData.panel + "Tile"
            x: 22 + (index < 3 ? index : index - 2.5) * 430
            y: index < 3 ? 72 : 442
            art: "tiles/" + modelData.art
            title: modelData.title
            tag: modelData.tag
            // Not pushed: that would refresh the profile, and these tables send no request.
            onClicked: Scene.ui.panel(modelData.panel).show()
        }
    }
}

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
        model: Scene.ui.practiceTables

        GameTile {
            required property var modelData
            required property int index

            objectName: modelData.name + "Tile"
            x: 22 + (index < 3 ? index : index - 2.5) * 430
            y: index < 3 ? 72 : 442
            art: "tiles/" + modelData.art
            title: modelData.title
            tag: modelData.tag
            // Not pushed: that would refresh the profile, and these tables send no request.
            onClicked: Scene.ui.showTable(modelData.game, modelData.mode)
        }
    }
}

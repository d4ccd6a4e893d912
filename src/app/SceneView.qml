import QtQuick
import Cardroom.Lobby

// The main scene: a host for every panel, and what is drawn over all of them.
Item {
    anchors.fill: parent

    Item {
        anchors.fill: parent

        Repeater {
            model: Scene.ui.panels

            PanelHost {
                required property var modelData

                panel: modelData
            }
        }
    }
    PurchaseCoins { anchors.fill: parent }
    Toast { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 60 } text: Scene.ui.toast }
}

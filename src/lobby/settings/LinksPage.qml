import QtQuick
import Cardroom.Kit
import Cardroom.Lobby

// A few words and buttons for some of the server's links.
Column {
    id: page

    property alias text: words.text
    // Each has the link's `key` and the button's `text`.
    property var links

    topPadding: links.length > 2 ? 20 : 80
    spacing: 28

    Art { anchors.horizontalCenter: parent.horizontalCenter; width: 170; height: 170; name: "logo" }
    Label { id: words; width: parent.width; wrapMode: Text.Wrap; lineHeight: 1.2; horizontalAlignment: Text.AlignHCenter }
    Grid {
        anchors.horizontalCenter: parent.horizontalCenter
        columns: 2
        spacing: 22

        Repeater {
            model: page.links

            Button {
                required property var modelData

                objectName: modelData.key
                width: 400
                kind: "dark"
                text: modelData.text
                onClicked: Scene.util.openLink(modelData.key)
            }
        }
    }
}

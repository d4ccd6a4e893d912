import QtQuick
import Cardroom.Kit
import Cardroom.Native
import Cardroom.Lobby

// The default pictures, with a mark on the chosen one.
Item {
    id: chooser

    required property Profile profile

    Grid {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 30
        columns: 6
        columnSpacing: 24
        rowSpacing: 36

        Repeater {
            model: chooser.profile.defaultAvatars

            Avatar {
                id: choice

                required property int index
                required property string modelData
                readonly property bool chosen: chooser.profile.selectedAvatar === index

                objectName: "avatar" + index
                width: 176
                source: modelData
                scale: chosen ? 1.1 : 1

                Behavior on scale { NumberAnimation { duration: 120 } }

                RoundedBox {
                    anchors { right: parent.right; bottom: parent.bottom }
                    visible: choice.chosen
                    width: 60
                    height: 60
                    radius: 30
                    color: Theme.feltLight
                    border { width: 3; color: Theme.goldLight }

                    Art { anchors.centerIn: parent; width: 40; height: 40; name: "icons/check" }
                }
                TapArea { onTapped: chooser.profile.SelectAvatar(choice.index) }
            }
        }
    }
    Button { objectName: "select"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } width: 400; text: "Select"; onClicked: chooser.profile.PopStack() }
}

import QtQuick
import Cardroom.Kit

// Shown in place of the app when its data folder is open in another window, for a player who started it
// without a console: the line that the console gets, and a button that ends the program.
Item {
    id: notice

    required property string message

    width: 1200
    height: 480
    focus: true
    // Escape is the back key, as in the app.
    Keys.onEscapePressed: Qt.quit()
    Keys.onReturnPressed: Qt.quit()

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.felt }
            GradientStop { position: 1; color: Theme.feltDark }
        }
    }
    Item {
        anchors.centerIn: parent
        width: 1200
        height: 480
        scale: Math.min(notice.width / width, notice.height / height)

        Column {
            anchors.centerIn: parent
            width: parent.width - 4 * Theme.margin
            spacing: Theme.margin

            Label {
                objectName: "message"
                width: parent.width
                text: notice.message
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.largeSize
            }
            Button { objectName: "ok"; anchors.horizontalCenter: parent.horizontalCenter; width: 300; text: "OK"; onClicked: Qt.quit() }
        }
    }
}

import QtQuick
import Cardroom.Kit
import Cardroom.Native

// Another player's request to compare hands. It slides in from the right for as long as it has a question.
RoundedBox {
    id: request

    property string question
    property string asker
    property bool fromBot
    readonly property bool open: question !== ""

    signal accepted
    signal rejected

    x: open ? 1290 : 2000
    y: 690
    width: 600
    height: 246
    radius: Theme.radius
    visible: open || x < 2000
    // A wide window shows what lies beside the stage.
    opacity: Math.min(1, (2000 - x) / 300)
    enabled: open
    color: Theme.wood
    border { width: 3; color: Theme.gold }
    // The words stay while it slides out.
    onQuestionChanged: if (question) words.text = question

    Behavior on x { NumberAnimation { duration: 500; easing.type: Easing.OutQuad } }

    Column {
        x: 24
        y: 68 - height / 2
        width: parent.width - 48
        spacing: 6

        Label { id: words; width: parent.width; font.bold: true; fontSizeMode: Text.HorizontalFit; horizontalAlignment: Text.AlignHCenter }
        BotBadge { anchors.horizontalCenter: parent.horizontalCenter; visible: request.fromBot }
        Label { width: parent.width; visible: !request.fromBot; text: request.asker; color: Theme.textMuted; font.pixelSize: Theme.smallSize; horizontalAlignment: Text.AlignHCenter }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; margins: 24 }
        spacing: 24

        Button { objectName: "rejectShow"; width: 250; kind: "red"; text: "Reject"; onClicked: request.rejected() }
        Button { objectName: "acceptShow"; width: 250; kind: "green"; text: "Accept"; onClicked: request.accepted() }
    }
}

import QtQuick

// A small dialog with a message and two answers. The first closes it.
Dialog {
    id: question

    property string message
    property string cancelText: "Cancel"
    property string acceptText
    property string acceptKind: "gold"

    signal accepted

    width: 940
    height: 380 + words.height
    closable: false

    Label {
        id: words
        y: 24
        width: parent.width
        text: question.message
        wrapMode: Text.Wrap
        lineHeight: 1.2
        horizontalAlignment: Text.AlignHCenter
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        spacing: Theme.margin

        Button { objectName: "cancel"; width: 330; kind: "dark"; text: question.cancelText; onClicked: question.closeRequested() }
        Button { objectName: "accept"; width: 330; kind: question.acceptKind; text: question.acceptText; onClicked: question.accepted() }
    }
}

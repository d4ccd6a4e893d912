import QtQuick

// A one-line text field. `blink()` draws the eye to it when it was left empty.
Well {
    id: field

    property alias text: input.text
    property alias input: input
    property string placeholder
    property string icon
    property int rightPadding: 24
    property color hintColor: Theme.textMuted

    signal edited
    signal accepted

    function blink() {
        blinking.restart()
    }

    implicitWidth: 600
    implicitHeight: Theme.touchSize
    border.color: blinking.running ? hintColor : input.activeFocus ? Theme.gold : Theme.hairline

    Art { x: 22; anchors.verticalCenter: parent.verticalCenter; width: 42; height: 42; name: field.icon && "icons/" + field.icon }
    Label { anchors.fill: input; leftPadding: input.leftPadding; visible: input.text === ""; text: field.placeholder; color: field.hintColor }
    TextInput {
        id: input
        objectName: "input"
        anchors { fill: parent; rightMargin: field.rightPadding; leftMargin: field.icon ? 82 : 26 }
        color: readOnly ? Theme.textMuted : Theme.text
        font { family: Theme.bodyFont; pixelSize: Theme.bodySize }
        verticalAlignment: Text.AlignVCenter
        selectionColor: Theme.goldDark
        selectByMouse: true
        activeFocusOnTab: true
        maximumLength: 254
        clip: true
        onTextEdited: field.edited()
        onAccepted: field.accepted()
    }
    SequentialAnimation {
        id: blinking
        loops: 2
        ColorAnimation { target: field; property: "hintColor"; to: Theme.lose; duration: 500 }
        PauseAnimation { duration: 500 }
        ColorAnimation { target: field; property: "hintColor"; to: Theme.textMuted; duration: 500 }
    }
}

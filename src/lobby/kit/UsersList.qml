import QtQuick

// The pop-up of UsersGroup: a row for each member of the room, and how many more are online.
Item {
    id: list

    property int count
    property var members: []
    readonly property var rows: count > 0 ? members : []

    signal closeRequested

    Scrim {}
    Dialog {
        objectName: "usersList"
        width: 800
        height: 270 + Math.max(2, list.rows.length) * 88
        title: "Players online"
        onCloseRequested: list.closeRequested()

        Column {
            width: parent.width
            spacing: 12

            Repeater {
                model: list.rows

                Well {
                    required property string modelData

                    width: parent.width
                    height: 76

                    Art { x: 22; y: 16; width: 44; height: 44; name: "icons/user" }
                    NameLabel { objectName: "memberName"; anchors { fill: parent; leftMargin: 86; rightMargin: 20 } text: parent.modelData }
                }
            }
            Label {
                width: parent.width
                height: 64
                text: list.count > list.rows.length ? `and ${list.count - list.rows.length} more` : list.count === -1 ? "Waiting for the count…" : ""
                color: Theme.textMuted
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}

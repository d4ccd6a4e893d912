import QtQuick

// Stands in for a list that has no rows to show. `status` is "loading", "failed" or "ready".
Column {
    id: notice

    property string status
    property int count
    property string emptyText: "Nothing here yet."

    signal retry

    anchors.centerIn: parent
    width: parent.width - 2 * Theme.margin
    visible: count === 0
    spacing: 24

    Spinner { anchors.horizontalCenter: parent.horizontalCenter; visible: notice.status === "loading" }
    Label {
        width: parent.width
        text: notice.status === "loading" ? "Loading…" : notice.status === "failed" ? "This could not be loaded." : notice.emptyText
        color: Theme.textMuted
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }
    Button {
        objectName: "retry"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: notice.status === "failed"
        kind: "dark"
        text: "Try again"
        onClicked: notice.retry()
    }
}

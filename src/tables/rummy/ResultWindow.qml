import QtQuick
import Cardroom.Kit

// Everyone's groups at the end of a round, the local player's first.
Item {
    id: window

    property var rows

    anchors.fill: parent
    visible: rows.length > 0

    Scrim {}
    Dialog {
        objectName: "resultWindow"
        anchors.verticalCenterOffset: 50
        width: 1680
        height: 180 + 178 * window.rows.length
        title: "Result"
        closable: false

        Column {
            width: parent.width
            spacing: 12

            Repeater {
                model: window.rows

                ResultRow {
                    required property int index
                    required property var modelData

                    objectName: "result" + index
                    width: parent.width
                    hand: modelData
                }
            }
        }
    }
}

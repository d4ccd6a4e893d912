import QtQuick
import Cardroom.Kit

// The left side of a form: a picture on a glow, a headline and a few words.
Well {
    id: side

    property alias art: picture.name
    property alias headline: heading.text
    property alias words: line.text

    width: 480
    height: parent.height

    Column {
        anchors.centerIn: parent
        width: parent.width - 64
        spacing: Theme.gap

        Item {
            width: parent.width
            height: picture.height

            Art { anchors.centerIn: parent; width: 420; height: 420; name: "lobby/glow" }
            Art { id: picture; anchors.centerIn: parent; width: 280; height: 280 }
        }
        Heading { id: heading; width: parent.width; font.pixelSize: Theme.largeSize; wrapMode: Text.Wrap; horizontalAlignment: Text.AlignHCenter }
        Label {
            id: line
            width: parent.width
            color: Theme.textMuted
            font.pixelSize: Theme.smallSize
            wrapMode: Text.Wrap
            lineHeight: 1.2
            horizontalAlignment: Text.AlignHCenter
        }
    }
}

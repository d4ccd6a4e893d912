import QtQuick
import Cardroom.Native

// The frame of a pop-up: a title, a close button, and its children inside the margins. It is the root of a
// pop-up's view, which sets its size, declares its controller with the panel's own type and hands it on as
// `panel`, the panel that the close button closes. Inside a table, give it no panel and handle `closeRequested`.
Item {
    id: dialog

    property QtObject panel
    property string title
    property bool closable: true
    default property alias content: body.data

    signal closeRequested

    anchors.centerIn: panel ? undefined : parent
    width: 1200
    height: 800
    onCloseRequested: panel?.CloseWithAnimation()

    RoundedBox { anchors { fill: parent; margins: -10; bottomMargin: -22 } radius: 46; color: "transparent"; border { width: 26; color: "#50000000" } }
    RoundedBox {
        anchors.fill: parent
        radius: 36
        border { width: 4; color: Theme.gold }
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.woodLight }
            GradientStop { position: 116 / dialog.height; color: Theme.wood }
            GradientStop { position: 1; color: Theme.woodDark }
        }

        MouseArea { anchors.fill: parent }
        Inlay {
            anchors { fill: parent; margins: 16; topMargin: 112 }
            radius: 24
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.felt }
                GradientStop { position: 1; color: Theme.feltDark }
            }
        }
    }
    Heading { x: 120; y: 6; width: parent.width - 240; height: 104; text: dialog.title; horizontalAlignment: Text.AlignHCenter }
    IconButton {
        objectName: "close"
        anchors { right: parent.right; top: parent.top; margins: 15 }
        visible: dialog.closable
        icon: "close"
        onClicked: dialog.closeRequested()
    }
    Item { id: body; anchors { fill: parent; margins: Theme.margin + 8; topMargin: 144 } }
}

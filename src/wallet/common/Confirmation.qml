import QtQuick
import Cardroom.Kit

// Asks over a dialog whether to go ahead.
Cover {
    id: confirmation

    property string acceptText

    signal accepted
    signal cancelled

    z: 1

    Button { objectName: "cancel"; width: 300; kind: "dark"; text: "Cancel"; onClicked: confirmation.cancelled() }
    Button { objectName: "accept"; width: 300; text: confirmation.acceptText; onClicked: confirmation.accepted() }
}

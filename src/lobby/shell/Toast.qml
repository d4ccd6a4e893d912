import QtQuick
import Cardroom.Kit
import Cardroom.Native

// The line of the shell's message, fading out over four seconds.
RoundedBox {
    id: toast

    property alias text: line.text

    objectName: "toast"
    width: line.width + 80
    height: line.height + 40
    radius: 40
    color: Theme.night
    border { width: 2; color: Theme.gold }
    visible: text !== ""
    onTextChanged: fading.restart()

    // A long message, such as an address, is broken over lines rather than cut.
    Label {
        id: line
        anchors.centerIn: parent
        width: Math.min(implicitWidth, 1500)
        font.bold: true
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        horizontalAlignment: Text.AlignHCenter
    }
    NumberAnimation on opacity { id: fading; from: 1; to: 0; duration: 4000; easing.type: Easing.InQuint }
}

import QtQuick
import Cardroom.Kit

// Small print.
Label {
    width: parent.width
    color: Theme.textMuted
    font.pixelSize: Theme.smallSize
    wrapMode: Text.Wrap
    horizontalAlignment: Text.AlignHCenter
}

import QtQuick
import Cardroom.Kit
import Cardroom.Native

// One slot of a history board: the bead of the side that won, or a blank.
RoundedBox {
    id: mark

    // 0 Tiger, 1 Tie, 2 Dragon; -1 for none.
    property int side: -1

    width: 56
    height: width
    radius: width / 2
    color: side < 0 ? "#1affffff" : DuelSides.colors[Math.min(side, 2)]
    border { width: side < 0 ? 0 : 2; color: "#b0ffffff" }

    Label {
        anchors.centerIn: parent
        text: mark.side < 0 ? "" : "TND"[Math.min(mark.side, 2)]
        font { pixelSize: mark.width * 0.52; weight: Font.Black }
    }
}

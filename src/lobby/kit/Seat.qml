import QtQuick
import Cardroom.Native

// A player at a table: picture, name, a caption and the turn's ring. A bot always carries its badge.
Item {
    id: seat

    // Anything with `present`, `bot`, `name` and `avatar`.
    property var occupant
    property string caption
    property bool active
    // What is left of the turn, from 1 to 0.
    property real progress: 1
    property bool dimmed
    property bool winner

    // A jerk towards the middle of the table, as the player throws a chip.
    function bump() {
        lunge.to = mapToItem(null, width / 2, 0).x < Window.width / 2 ? 58 : 22
        jerk.restart()
    }

    function pop(amount) {
        result.startEffect(amount)
    }

    width: 200
    height: 190
    visible: occupant?.present ?? false

    Item {
        id: portrait
        x: 40
        y: 4
        width: 120
        height: 120

        Art {
            anchors.centerIn: parent
            width: 280
            height: 280
            visible: seat.winner
            name: "effects/rays"

            NumberAnimation on rotation { running: seat.winner; from: 0; to: 360; duration: 12000; loops: Animation.Infinite }
        }
        RoundedBox { anchors { fill: parent; margins: seat.active ? -11 : -4 } radius: width / 2; color: seat.active ? "#d003140d" : Theme.well }
        Avatar { anchors.fill: parent; source: seat.occupant?.avatar ?? "" }
        RoundedBox { anchors.fill: parent; radius: width / 2; visible: seat.dimmed; color: "#a003140d" }
        TurnRing { anchors.centerIn: parent; width: 142; visible: seat.active; progress: seat.progress }
    }
    RoundedBox {
        y: 116
        width: parent.width
        height: seat.caption ? 72 : 42
        radius: 16
        color: "#ee0a1712"
        border { width: 2; color: seat.winner ? Theme.goldLight : seat.active ? Theme.win : seat.dimmed ? Theme.hairline : Theme.goldDark }

        WinnerShineAnimation { anchors.fill: parent; visible: seat.winner }
        NameLabel {
            objectName: "seatName"
            x: 8
            y: 3
            width: parent.width - 16
            height: 36
            text: seat.occupant?.name ?? ""
            color: seat.dimmed ? Theme.textMuted : Theme.text
            font.pixelSize: 24
            horizontalAlignment: Text.AlignHCenter
        }
        Label {
            objectName: "seatCaption"
            x: 8
            y: 35
            width: parent.width - 16
            height: 32
            text: seat.caption
            color: seat.dimmed ? Theme.textMuted : Theme.gold
            font { pixelSize: 25; weight: Font.Black }
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 14
            horizontalAlignment: Text.AlignHCenter
        }
    }
    WinEffect { id: result; anchors.centerIn: portrait; anchors.verticalCenterOffset: -14 }
    // Over anything that a table lays beside the seat, such as a bot's cards.
    BotBadge { x: 132; y: 82; z: 1; visible: seat.occupant?.bot ?? false }
    SequentialAnimation {
        id: jerk
        NumberAnimation { id: lunge; target: portrait; property: "x"; from: 40; duration: 75; easing.type: Easing.OutQuad }
        NumberAnimation { target: portrait; property: "x"; to: 40; duration: 75; easing.type: Easing.OutBounce }
    }
}

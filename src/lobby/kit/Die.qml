import QtQuick

// A die. While it rolls it tumbles through its faces, and then it shows `value`.
Item {
    id: die

    property int value: 1
    property bool rolling
    property real tumble

    width: 96
    height: width

    NumberAnimation on tumble { running: die.rolling; from: 0; to: 6; duration: 540; loops: Animation.Infinite }

    Art {
        width: parent.width
        height: parent.height
        y: die.rolling ? -0.16 * height * Math.abs(Math.sin(die.tumble * Math.PI / 3)) : 0
        rotation: die.rolling ? die.tumble * 60 : 0
        name: "dice/" + (die.rolling ? [3, 6, 2, 4, 1, 5][Math.floor(die.tumble) % 6] : Math.max(1, Math.min(6, die.value)))
    }
}

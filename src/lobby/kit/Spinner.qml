import QtQuick

// A turning coin: something is on its way.
Art {
    id: spinner

    width: 88
    height: 88
    name: "coin"
    transform: Rotation {
        origin { x: spinner.width / 2; y: spinner.height / 2 }
        axis { x: 0; y: 1; z: 0 }

        NumberAnimation on angle { running: spinner.visible; from: 0; to: 360; duration: 1400; loops: Animation.Infinite }
    }
}

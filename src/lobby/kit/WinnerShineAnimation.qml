import QtQuick

// A band of light that keeps sweeping across a winner's highlight while it shows.
Item {
    id: shine

    // In widths a second.
    property real speed: 0.6
    property real factor

    NumberAnimation on factor { running: shine.visible; from: 0.8; to: 0.2; duration: 600 / shine.speed; loops: Animation.Infinite }

    Rectangle {
        x: shine.factor * shine.width - width / 2
        width: shine.width * 0.4
        height: shine.height
        opacity: Math.sin((shine.factor - 0.2) / 0.6 * Math.PI)
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#00fbe7a6" }
            GradientStop { position: 0.5; color: "#80fbe7a6" }
            GradientStop { position: 1; color: "#00fbe7a6" }
        }
    }
}

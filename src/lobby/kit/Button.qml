import QtQuick
import Cardroom.Native

// A labelled button. `kind` is "gold" for the main action, or "green", "red", "blue" or "dark".
Item {
    id: button

    property string text
    property string icon
    property string kind: "gold"
    property int fontSize: Theme.bodySize
    /// For a row of buttons that changes as the player taps: a button that has just appeared, moved or
    /// changed its words takes no tap for this long, so that the second tap of a double tap meant for a
    /// button that has gone does not land on it.
    property int settleMs: 0
    property real steadiness: 1
    readonly property var shades: ({
        gold: [Theme.goldLight, "#d99f35"], green: ["#35b378", "#15704a"], red: ["#e2565a", "#94202a"],
        blue: ["#4f93e6", "#214f96"], dark: [Theme.woodLight, Theme.woodDark]
    })[kind]

    signal clicked(point centre)

    implicitWidth: Math.max(220, content.width + 72)
    implicitHeight: Theme.touchSize
    opacity: enabled ? 1 : 0.45
    scale: area.pressed ? 0.95 : 1

    Behavior on scale { NumberAnimation { duration: 70 } }
    NumberAnimation { id: settling; target: button; property: "steadiness"; from: 0; to: 1; duration: button.settleMs }
    function unsettle() {
        if (settleMs > 0)
            settling.restart()
    }
    onXChanged: unsettle()
    onTextChanged: unsettle()
    onVisibleChanged: if (visible) unsettle()

    RoundedBox { y: 5; width: parent.width; height: parent.height; radius: face.radius; color: Theme.well }
    RoundedBox {
        id: face
        anchors.fill: parent
        radius: Theme.radius
        border { width: 2; color: button.kind === "gold" ? "#fff6d6" : "#90e9bd58" }
        gradient: Gradient {
            GradientStop { position: 0; color: button.shades[0] }
            GradientStop { position: 1; color: button.shades[1] }
        }
    }
    Row {
        id: content
        anchors.centerIn: parent
        spacing: 12

        Art { visible: button.icon !== ""; name: button.icon; width: 44; height: 44; anchors.verticalCenter: parent.verticalCenter }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: button.text
            color: button.kind === "gold" ? Theme.textOnGold : Theme.text
            font { pixelSize: button.fontSize; weight: Font.Black }
            horizontalAlignment: Text.AlignHCenter
        }
    }
    TapArea {
        id: area
        onTapped: centre => {
            if (button.steadiness >= 1)
                button.clicked(centre)
        }
    }
}

import QtQuick

// A coin and an amount.
Row {
    id: amount

    property alias text: label.text
    property alias color: label.color
    property int size: Theme.bodySize

    spacing: size / 3

    Art { anchors.verticalCenter: parent.verticalCenter; width: Math.round(amount.size * 1.2); height: width; name: "coin" }
    Label { id: label; anchors.verticalCenter: parent.verticalCenter; color: Theme.goldLight; font { pixelSize: amount.size; weight: Font.Black } }
}

import QtQuick

// The bar of chips to bet with. The selected chip flips, rises and grows. The table keeps the choice: it hears
// `picked` and binds `selectedcoin`.
Row {
    id: bar

    property var values: [10, 50, 100, 500, 1000]
    // -1 for none.
    property int selectedcoin: -1
    property int durationMs: 400
    property int yoffset: 30

    signal picked(int index)

    height: 130

    Repeater {
        model: bar.values

        Item {
            id: place

            required property int index
            required property int modelData
            readonly property bool selected: index === bar.selectedcoin
            property real lift: selected ? 1 : 0

            objectName: "chip" + modelData
            width: 110
            height: 130
            onSelectedChanged: if (selected) flip.restart()

            Behavior on lift { NumberAnimation { duration: bar.durationMs; easing.type: Easing.OutQuad } }

            Item {
                objectName: "coin"
                x: 7
                y: 32 - bar.yoffset * place.lift
                width: 96
                height: 96
                scale: 1 + 0.125 * place.lift
                transform: Rotation { id: turn; origin { x: 48; y: 48 } axis { x: 0; y: 1; z: 0 } }

                Art { anchors.centerIn: parent; width: 150; height: 150; name: "effects/halo"; opacity: place.lift }
                Chip { width: 96; value: place.modelData }
            }
            SequentialAnimation {
                id: flip
                NumberAnimation { target: turn; property: "angle"; to: 180; duration: bar.durationMs / 2; easing.type: Easing.OutQuad }
                NumberAnimation { target: turn; property: "angle"; to: 0; duration: bar.durationMs / 2; easing.type: Easing.OutQuad }
            }
            TapArea { onTapped: bar.picked(place.index) }
        }
    }
}

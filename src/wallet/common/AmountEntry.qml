import QtQuick
import Cardroom.Kit

// A whole number between a minus and a plus button. The controller has the last word: the field goes back to
// `value` when that is not what was typed.
Row {
    id: entry

    property int value
    property string prefix

    signal typed(string text)
    signal lowered
    signal raised

    function showValue() {
        if (parseInt(field.text) !== value)
            field.text = value
    }

    spacing: Theme.gap
    onValueChanged: showValue()
    Component.onCompleted: showValue()

    IconButton { objectName: "minus"; y: 8; icon: "minus"; onClicked: entry.lowered() }
    Field {
        id: field

        objectName: "amount"
        width: entry.width - 2 * (Theme.touchSize + entry.spacing)
        height: 104
        input { font.pixelSize: Theme.titleSize; font.weight: Font.Black; horizontalAlignment: Text.AlignHCenter; inputMethodHints: Qt.ImhDigitsOnly }
        input.validator: RegularExpressionValidator { regularExpression: /\d{0,9}/ }
        input.onActiveFocusChanged: {
            if (!input.activeFocus)
                entry.showValue()
            else if (entry.value === 0)
                text = ""
        }
        onEdited: {
            entry.typed(text)
            if (text !== "")
                entry.showValue()
        }

        Heading { x: 26; height: parent.height; text: entry.prefix }
    }
    IconButton { objectName: "plus"; y: 8; icon: "plus"; onClicked: entry.raised() }
}

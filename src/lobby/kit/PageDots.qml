import QtQuick
import Cardroom.Native

// One dot a page, the current one lit.
Row {
    id: dots

    property int count
    property int current

    spacing: 14

    Repeater {
        model: dots.count

        RoundedBox {
            required property int index

            width: 16
            height: 16
            radius: 8
            color: index === dots.current ? Theme.gold : Theme.hairline
        }
    }
}

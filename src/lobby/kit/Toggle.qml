import QtQuick
import Cardroom.Native

// An on/off switch. It only asks for the change; its owner sets `checked`.
Well {
    id: toggle

    property bool checked

    signal toggled(bool checked)

    implicitWidth: 116
    implicitHeight: 60
    radius: 30
    color: checked ? "#229a64" : Theme.well
    border.color: Theme.goldDark

    RoundedBox {
        x: toggle.checked ? toggle.width - width - 6 : 6
        y: 6
        width: 48
        height: 48
        radius: 24
        color: toggle.checked ? Theme.goldLight : Theme.textMuted

        Behavior on x { NumberAnimation { duration: 120 } }
    }
    TapArea { onTapped: toggle.toggled(!toggle.checked) }
}

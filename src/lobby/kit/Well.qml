import QtQuick
import Cardroom.Native

// A sunken plate that groups things: a list row, a field, an amount.
RoundedBox {
    radius: Theme.radius
    color: Theme.well
    border { width: 2; color: Theme.hairline }
}

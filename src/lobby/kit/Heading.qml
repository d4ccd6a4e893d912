import QtQuick

// Gold display text.
Label {
    color: Theme.goldLight
    font.family: Theme.displayFont
    font.pixelSize: Theme.titleSize
    font.bold: true
    style: Text.Raised
    styleColor: "#90000000"
}

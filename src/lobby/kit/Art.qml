import QtQuick

// One of the app's vector pictures by its path in assets/, such as "icons/bell". It is drawn anew for each
// size, so animate its scale and not its width.
Image {
    property string name

    source: width > 0 && height > 0 ? Theme.art(name) : ""
    sourceSize: Qt.size(width, height)
}

import QtQuick

// Body text. It is always plain, so nothing from outside can bring markup in.
Text {
    color: Theme.text
    font.family: Theme.bodyFont
    font.pixelSize: Theme.bodySize
    textFormat: Text.PlainText
    verticalAlignment: Text.AlignVCenter
    elide: Text.ElideRight
}

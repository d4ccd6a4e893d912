import QtQuick

// A player's name, of up to 24 characters. It shrinks, or takes a second line, to fit the size it is given.
Label {
    font.bold: true
    fontSizeMode: Text.Fit
    wrapMode: Text.Wrap
    maximumLineCount: 2
    minimumPixelSize: 13
}

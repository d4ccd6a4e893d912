import QtQuick

// A player's name, of up to 24 characters, on one line. It shrinks to fit the width it is given, and what still
// does not fit is elided, so that the name stays readable.
Label {
    font.bold: true
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: 18
}

import QtQuick
import Cardroom.Native

// A downloaded picture at the given width, keeping its proportions. An absurdly tall one is cut short.
Picture {
    // The picture's own size; empty when there is none.
    required property size pixels

    visible: pixels.width > 0
    height: visible ? Math.round(width * Math.min(pixels.height / pixels.width, 4)) : 0
    radius: 16
}

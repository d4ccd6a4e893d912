import QtQuick

// One of ChipFlight's pooled chips. Its flights are the mover's, which moves every chip in one pass, and the
// flight draws it, with all the others in one pass.
Item {
    id: chip

    required property var mover
    property int value: 50
    property bool decoration
    readonly property string name: Theme.chipArt(value, decoration)
    property string tag
    property bool stay
    // Set by the mover while the chip is on its way.
    property bool flying

    // `to` is where its centre ends. A chip that is not yet showing appears when its delay is over.
    function fly(to, ms, delayMs, lingerMs = 0) {
        mover.fly(chip, to, ms, delayMs, lingerMs)
    }

    function hold() {
        mover.hold(chip)
    }

    function putAway() {
        hold()
        visible = false
    }

    width: 72
    height: width
    visible: false
}

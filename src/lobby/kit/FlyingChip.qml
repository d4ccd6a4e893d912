import QtQuick

// One of ChipFlight's pooled chips. Its flights are the mover's, which moves every chip in one pass, and the
// flight draws it, with all the others in one pass.
Item {
    id: chip

    required property var mover
    property int value: 50
    property bool decoration
    // The picture of a bot's chip, which a table may give its own.
    property string decorationArt: Theme.chipArt(0, true)
    readonly property string name: decoration ? decorationArt : Theme.chipArt(value, false)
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

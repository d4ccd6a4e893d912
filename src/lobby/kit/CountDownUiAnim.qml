import QtQuick

// Flashes the last seconds of betting over a table, one digit a second. It takes no taps.
Item {
    id: countdown

    property int count
    // Runs from 0 to 1 in the second half of each digit.
    property real burst

    function startCountdown(from) {
        seconds.stop()
        count = Math.max(0, from)
        seconds.loops = count
        if (count > 0)
            seconds.start()
    }

    implicitWidth: 420
    implicitHeight: 420
    visible: count > 0

    Art { anchors.centerIn: parent; width: 420; height: 420; name: "effects/shade" }
    Item {
        anchors.centerIn: parent
        visible: countdown.burst > 0
        opacity: 1 - countdown.burst

        Art { anchors.centerIn: parent; width: 560; height: 560; name: "effects/rays"; scale: 1 - 0.6 * countdown.burst }
        Art { anchors.centerIn: parent; width: 520; height: 520; name: "effects/ring"; scale: 0.4 + 0.6 * countdown.burst; rotation: 90 * countdown.burst }
    }
    Heading { id: digit; objectName: "countdownDigit"; anchors.centerIn: parent; text: countdown.count; font.pixelSize: 220 }
    SequentialAnimation {
        id: seconds
        PropertyAction { target: countdown; property: "burst"; value: 0 }
        NumberAnimation { target: digit; property: "scale"; from: 2; to: 1; duration: 500; easing.type: Easing.OutQuad }
        NumberAnimation { target: countdown; property: "burst"; from: 0; to: 1; duration: 500; easing.type: Easing.OutQuad }
        ScriptAction { script: --countdown.count }
    }
}

import QtQuick
import Cardroom.Kit
import Cardroom.Lobby

// The lobby's refer button. Now and then it pulses, shakes its picture and throws a few bursts of coins.
Item {
    id: refer

    readonly property int minWaitTime: 8
    readonly property int maxWaitTime: 14
    readonly property int numberOfTimesToEmit: 3
    readonly property int amountOfCoinsToEmit: 4
    property int burstsLeft: 0

    function burst() {
        shake.restart()
        pulse.restart()
        for (let count = 0; count < amountOfCoinsToEmit; ++count)
            coinTemplate.createObject(refer)
    }

    function pauseMs() {
        return 1000 * Math.floor(Theme.between(minWaitTime, maxWaitTime))
    }

    width: button.width
    height: button.height

    IconButton {
        id: button
        objectName: "referButton"
        icon: "people"
        caption: "Refer"
        picture.transform: Translate {
            x: shake.running ? shake.strength * Math.sin(shake.strength * 8) : 0
            y: shake.running ? shake.strength * Math.cos(shake.strength * 5) : 0
        }
        onClicked: centre => Scene.popups.ReferPanelAppearAnimation(centre)
    }
    Timer {
        running: true
        repeat: true
        interval: refer.pauseMs()
        onTriggered: {
            refer.burstsLeft = refer.burstsLeft > 0 ? refer.burstsLeft - 1 : refer.numberOfTimesToEmit
            interval = refer.burstsLeft > 0 ? 320 : refer.pauseMs()
            if (refer.burstsLeft > 0)
                refer.burst()
        }
    }
    NumberAnimation {
        id: shake

        property real strength

        target: shake
        property: "strength"
        from: 8
        to: 0
        duration: 200
    }
    SequentialAnimation {
        id: pulse

        NumberAnimation { target: refer; property: "scale"; to: 1.15; duration: 200; easing.type: Easing.InOutQuad }
        NumberAnimation { target: refer; property: "scale"; to: 1; duration: 200; easing.type: Easing.InOutQuad }
    }
    Component {
        id: coinTemplate

        Art {
            id: coin

            readonly property real drift: Theme.between(-70, 90)
            readonly property real lift: Theme.between(320, 520)
            property real flight

            objectName: "referCoin"
            x: 53 + drift * flight
            y: 28 - lift * flight * (1 - flight)
            width: 30
            height: 30
            name: "coin"
            opacity: Math.min(1, 3 * (1 - flight))

            NumberAnimation on flight { to: 1; duration: 900; onFinished: coin.destroy() }
        }
    }
}

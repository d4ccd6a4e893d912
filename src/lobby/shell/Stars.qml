import QtQuick
import Cardroom.Kit

// Bursts of stars that twinkle under a pop-up's scrim, one burst after another.
Item {
    id: sky

    property bool running
    readonly property int numberOfStars: 8
    property int starsLeft: 0

    function burstIfDue() {
        if (!running || starsLeft > 0)
            return
        starsLeft = numberOfStars
        for (let index = 0; index < numberOfStars; ++index)
            starTemplate.createObject(sky)
    }

    onRunningChanged: burstIfDue()
    Component.onCompleted: burstIfDue()

    Component {
        id: starTemplate

        Art {
            id: star

            objectName: "star"
            readonly property int seconds: Math.floor(Theme.between(3, 7))

            x: Theme.between(0, 1920 - width)
            y: Theme.between(0, 1080 - height)
            width: 72
            height: 72
            name: "star"
            scale: 0

            SequentialAnimation {
                running: true
                onFinished: {
                    star.destroy()
                    --sky.starsLeft
                    sky.burstIfDue()
                }

                ParallelAnimation {
                    RotationAnimation { target: star; to: Theme.between(0, 600); direction: RotationAnimation.Shortest; duration: star.seconds * 1000; easing.type: Easing.OutQuad }
                    NumberAnimation { target: star; property: "scale"; to: Theme.between(0.2, 1.5); duration: (star.seconds - 1) * 1000; easing.type: Easing.OutQuad }
                }
                NumberAnimation { target: star; property: "opacity"; to: 0; duration: 2000; easing.type: Easing.OutQuad }
            }
        }
    }
}

import QtQuick
import Cardroom.Kit

// Slides in from the right with the winner's name and the pot, and out again.
Rectangle {
    id: banner

    property bool shown
    property var outcome
    readonly property int offStage: 4000

    objectName: "banner"
    x: shown ? 0 : offStage
    width: parent.width
    height: 256
    visible: x < offStage
    gradient: Gradient {
        orientation: Gradient.Horizontal

        GradientStop { position: 0; color: "transparent" }
        GradientStop { position: 0.14; color: Theme.woodDark }
        GradientStop { position: 0.5; color: Theme.woodLight }
        GradientStop { position: 0.86; color: Theme.woodDark }
        GradientStop { position: 1; color: "transparent" }
    }

    Behavior on x { NumberAnimation { duration: 1000; easing.type: Easing.OutQuad } }

    Repeater {
        model: 2

        Rectangle {
            required property int index

            y: index * (banner.height - height)
            width: banner.width
            height: 5
            gradient: Gradient {
                orientation: Gradient.Horizontal

                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 0.5; color: Theme.goldLight }
                GradientStop { position: 1; color: "transparent" }
            }
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 36
        spacing: 20

        BotBadge { anchors.verticalCenter: parent.verticalCenter; visible: banner.outcome.bot ?? false; scale: 1.3 }
        Heading {
            objectName: "bannerText"
            width: Math.min(implicitWidth, 1500)
            text: banner.outcome.won ? banner.outcome.name + " Win" : "No winner"
            font.pixelSize: 76
            elide: Text.ElideMiddle
        }
    }
    CoinAmount {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 156
        size: Theme.largeSize
        text: banner.outcome.won ? banner.outcome.pot : "Entries go back"
    }
}

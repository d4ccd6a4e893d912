import QtQuick
import Cardroom.Kit
import Cardroom.Native
import Cardroom.Lobby

// Confirms a gift. A press anywhere outside it closes it.
Item {
    id: sent

    required property Gift_Script form

    visible: form.sentScreenVisible
    onVisibleChanged: if (visible) {
        forceActiveFocus()
        Sound.play("RewardCollectSound")
    }

    Scrim {
        MouseArea { anchors.fill: parent; onPressed: sent.form.closeSentScreen() }
    }
    RoundedBox {
        objectName: "sentScreen"
        anchors.centerIn: parent
        width: 900
        height: 560
        radius: 36
        color: Theme.felt
        border { width: 4; color: Theme.gold }

        MouseArea { anchors.fill: parent }
        Art { anchors.centerIn: box; width: 380; height: 380; name: "lobby/glow" }
        Art { id: box; anchors.horizontalCenter: parent.horizontalCenter; y: 30; width: 230; height: 230; name: "lobby/gift" }
        Column {
            x: Theme.margin
            y: 280
            width: parent.width - 2 * x
            spacing: 10

            Heading { objectName: "sentDetails"; width: parent.width; height: 64; text: sent.form.sentDetailsText; font.pixelSize: Theme.largeSize; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 20; horizontalAlignment: Text.AlignHCenter }
            Label { width: parent.width; height: 56; text: sent.form.dateAndTimeText; color: Theme.textMuted; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignTop }
            Button { objectName: "done"; anchors.horizontalCenter: parent.horizontalCenter; width: 320; text: "Done"; onClicked: sent.form.closeSentScreen() }
        }
    }
}

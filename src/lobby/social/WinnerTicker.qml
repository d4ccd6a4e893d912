import QtQuick
import Cardroom.Kit
import Cardroom.Native
import Cardroom.Lobby

// A plate over which rows of the leaderboard slide in and out. Between them it shows the house rules, or why
// the server cannot be reached.
Well {
    id: ticker

    required property Billboard billboard
    readonly property string alertText: billboard.admin.alertText

    function slide(toX, toOpacity, seconds) {
        sliding.stop()
        move.to = toX
        fade.to = toOpacity
        move.duration = seconds * 1000
        sliding.start()
    }

    clip: true

    Label {
        objectName: "alertText"
        anchors { fill: parent; margins: 14 }
        text: ticker.alertText || "Fair deals  ·  Labelled bots  ·  Test coins"
        color: ticker.alertText ? Theme.lose : Theme.textMuted
        font.pixelSize: Theme.smallSize
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter

        TapArea { enabled: ticker.alertText !== ""; onTapped: ticker.billboard.admin.GetAdminLogic() }
    }
    RoundedBox {
        id: card
        objectName: "winnerCard"
        visible: opacity > 0
        opacity: 0
        width: parent.width
        height: parent.height
        radius: Theme.radius
        border { width: 2; color: Theme.gold }
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.woodLight }
            GradientStop { position: 1; color: Theme.woodDark }
        }

        Art { x: 16; anchors.verticalCenter: parent.verticalCenter; width: 76; height: 76; name: "lobby/trophy" }
        Label { x: 106; y: 12; text: "Leaderboard"; color: Theme.gold; font { pixelSize: Theme.tinySize; bold: true } }
        NameLabel { id: name; objectName: "winnerName"; x: 106; y: 42; width: Math.max(0, amount.x - x - 12); height: 44 }
        CoinAmount { id: amount; objectName: "winAmount"; anchors { right: parent.right; rightMargin: 22; verticalCenter: parent.verticalCenter } }
    }
    ParallelAnimation {
        id: sliding

        NumberAnimation { id: move; target: card; property: "x"; easing.type: Easing.OutQuad }
        NumberAnimation { id: fade; target: card; property: "opacity"; duration: move.duration; easing.type: Easing.OutQuad }
    }
    Connections {
        target: ticker.billboard

        function onWinnerEntered(player, coins, slideSeconds) {
            sliding.stop()
            name.text = player
            amount.text = coins
            card.x = ticker.width
            card.opacity = 1
            ticker.slide(0, 1, slideSeconds)
        }

        function onWinnerLeft(slideSeconds) { ticker.slide(card.x + ticker.width, 0, slideSeconds) }
    }
}

import QtQuick
import Cardroom.Kit
import Cardroom.Lobby

// The stack of banners. The card behind grows to full size as the front one is dragged away.
Item {
    id: carousel

    required property CardInitialize banners

    BannerCard {
        readonly property real pull: Math.min(1, Math.abs(front.x) / front.swipeThreshold)

        objectName: "behindCard"
        visible: carousel.banners.cardCount > 1
        source: carousel.banners.behindCard
        scale: 0.75 + 0.25 * pull * pull * (3 - 2 * pull)
    }
    CardSwipe {
        id: front
        objectName: "frontCard"
        enabled: carousel.banners.cardCount > 0
        source: carousel.banners.currentCard
        onTapped: carousel.banners.OpenUrlInBrowser()
        onCardRemoved: (x, toX) => {
            thrown.createObject(carousel, { source: carousel.banners.currentCard, x: x, toX: toX })
            carousel.banners.RemoveCard()
        }
    }
    PageDots {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
        visible: count > 1
        count: Math.min(carousel.banners.cardCount, 16)
        current: carousel.banners.frontIndex
    }
    Component { id: thrown; ThrownBanner {} }
}

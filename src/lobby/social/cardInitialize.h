#pragma once

#include "lobby/Services.h"

#include <QtQmlIntegration/qqmlintegration.h>

/// The lobby's stack of banner cards. It fetches the server's banners and knows which is in front and which
/// lies behind it; the view does the dragging. A card that is thrown off comes back at the bottom.
class cardInitialize : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(CardInitialize)
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(int cardCount READ cardCount NOTIFY swipeCardObjectChanged)
    Q_PROPERTY(int frontIndex MEMBER front_ NOTIFY swipeCardObjectChanged)
    Q_PROPERTY(Sprite currentCard READ currentCard NOTIFY swipeCardObjectChanged)
    Q_PROPERTY(Sprite behindCard READ behindCard NOTIFY swipeCardObjectChanged)

public:
    struct BannerAD {
        /// Null when the banner's bytes are no picture.
        Sprite picture;
        QString url;
    };

    explicit cardInitialize(Services& services) : services_(services) {}

    Task FetchBanner_ADs();
    void Init(QList<BannerAD> banners);
    /// The front card has been thrown off.
    Q_INVOKABLE void RemoveCard();
    /// Opens the front card's link.
    Q_INVOKABLE void OpenUrlInBrowser();

    int cardCount() const { return static_cast<int>(banners_.size()); }
    /// The last fetch found no server or got no answer.
    bool failed() const { return failed_; }
    Sprite currentCard() const { return banners_.value(front_).picture; }
    Sprite behindCard() const { return banners_.value(after(front_)).picture; }

signals:
    void swipeCardObjectChanged();

private:
    int after(int index) const { return index + 1 < cardCount() ? index + 1 : 0; }

    Services& services_;
    QList<BannerAD> banners_;
    int front_ = 0;
    bool failed_ = false;
};

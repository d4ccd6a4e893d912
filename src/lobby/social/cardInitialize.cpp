/*
 * Downloads the banners and shows them as a ring. Throwing a card off removes nothing: it only
 * moves the front index on, and after the last banner the index returns to 0.
 */
#include "lobby/social/cardInitialize.h"

#include "lobby/shell/GameUtil.h"

namespace {

/// A picture file, which travels either as a list of byte values or as base64 text.
QByteArray fileBytes(const Json& data) {
    if (data.is_string())
        return QByteArray::fromBase64(asText(data).toLatin1());
    QByteArray bytes;
    for (const int value : decode<std::vector<int>>(data).value_or(std::vector<int>())) {
        // One value outside the range of a byte discards the whole picture.
        if (value < 0 || value > 255)
            return {};
        bytes += static_cast<char>(value);
    }
    return bytes;
}

} // namespace

Task cardInitialize::FetchBanner_ADs() {
    const HttpResponse answer = co_await services_.http.get(services_.api.socketURL + "banner_ads");
    failed_ = answer.failed();
    if (failed_) {
        logError("Error: " + answer.error);
        co_return;
    }
    const Json list = answer.json();
    // An answer that is no list leaves the earlier banners in place, and failed_ stays false.
    if (!list.is_array())
        co_return;
    co_await services_.clock.nextFrame();
    QList<BannerAD> banners;
    for (const Json& banner : list)
        if (banner.is_object())
            banners << BannerAD{Sprite::fromBytes(fileBytes(at(at(banner, "image"), "data"))),
                                textAt(banner, "url")};
    Init(banners);
}

// With three banners the front is 1 and the card behind is 2; with a single one both are 0.
void cardInitialize::Init(QList<BannerAD> banners) {
    banners_ = std::move(banners);
    // The cycle starts at the second banner.
    front_ = after(0);
    emit swipeCardObjectChanged();
}

void cardInitialize::RemoveCard() {
    front_ = after(front_);
    emit swipeCardObjectChanged();
}

void cardInitialize::OpenUrlInBrowser() {
    // value() gives a default BannerAD when there are no banners, so the index needs no check.
    services_.util.OpenUrl(banners_.value(front_).url);
}

/*
 * Loads the notices and then their pictures one after another, and tracks the tab and the notice
 * on show. The titles are listed before the first picture is requested, and changed is emitted
 * after each picture's answer. Until the last one has been answered, reopening the panel starts
 * the fetch again.
 */
#include "lobby/social/Notice.h"

void Notice::onShown() {
    if (!recivednoticedata.empty() && isallimagesfeatched)
        WelcomScreen();
    else
        Fetch();
}

Task Notice::FetchDataAndConstructUI() {
    const QString root = services_.api.socketURL + "notices";
    isallimagesfeatched = false;
    const auto list = co_await listFrom(services_.http.get(root));
    if (list) {
        // The selection goes first, because picture() uses it as an index into the vector that is
        // emptied next.
        selected_ = -1;
        recivednoticedata.clear();
        for (const Json& notice : *list)
            if (const auto id = intAt(notice, "id"))
                recivednoticedata.push_back(
                    {*id, shownText(notice, "title"), textAt(notice, "type") == "welcome", {}});
    }
    ConstructButtonUI();

    // The reference survives the wait because only this coroutine changes the vector's length.
    for (NoticeStruct& notice : recivednoticedata) {
        const HttpResponse answer = co_await services_.http.get(root + QString("/%1/image").arg(notice.id));
        if (answer.failed())
            logError("Failed to download image: " + answer.error);
        else
            notice.img = Sprite::fromBytes(answer.body);
        emit changed();
    }
    isallimagesfeatched = true;
    emit changed();
}

void Notice::ConstructButtonUI() {
    QList<QVariantMap> buttons;
    // The number is the position among all notices, not the row: if the first and third are
    // welcome notices, that tab holds 0 and 2.
    for (int index = 0; index < std::ssize(recivednoticedata); ++index)
        if (recivednoticedata[index].welcome == welcomeTab_)
            buttons << QVariantMap{{"number", index}, {"title", recivednoticedata[index].title}};
    selected_ = buttons.isEmpty() ? -1 : buttons.first()["number"].toInt();
    rows_.assign(buttons);
    emit changed();
}

void Notice::switchTo(bool welcome) {
    if (std::ranges::count(recivednoticedata, welcome, &NoticeStruct::welcome) == 0)
        return;
    welcomeTab_ = welcome;
    ConstructButtonUI();
}

void Notice::SetImageByButton(int index) {
    if (index < 0 || index >= std::ssize(recivednoticedata))
        return;
    selected_ = index;
    emit changed();
}

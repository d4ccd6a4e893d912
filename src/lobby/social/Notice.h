#pragma once

#include "lobby/social/ListPanel.h"

/// The notice board. Its two tabs list the welcome notices and all the others by title, beside the picture of
/// the selected one. The list and then each picture are fetched at the first opening of a scene.
class Notice : public ListPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(bool welcomeTab MEMBER welcomeTab_ NOTIFY changed)
    Q_PROPERTY(int selected MEMBER selected_ NOTIFY changed)
    Q_PROPERTY(Sprite picture READ picture NOTIFY changed)
    Q_PROPERTY(QSizeF pictureSize READ pictureSize NOTIFY changed)
    Q_PROPERTY(bool allImagesFetched MEMBER isallimagesfeatched NOTIFY changed)

public:
    explicit Notice(Services& services) : ListPanel(services, "NoticePanel", "Lobby/NoticeBoardView") {}

    void Fetch() override { scope_.restart(FetchDataAndConstructUI()); }
    // Switching to a tab without notices changes nothing.
    Q_INVOKABLE void WelcomScreen() { switchTo(true); }
    Q_INVOKABLE void NoticeScreen() { switchTo(false); }
    /// `index` counts all notices, in the server's order.
    Q_INVOKABLE void SetImageByButton(int index);

signals:
    void changed();

private:
    struct NoticeStruct {
        int id;
        QString title;
        bool welcome;
        Sprite img;
    };

    void onShown() override;
    Task FetchDataAndConstructUI();
    /// Lists the notices of the tab on show, and selects the first.
    void ConstructButtonUI();
    void switchTo(bool welcome);
    Sprite picture() const { return selected_ < 0 ? Sprite() : recivednoticedata[selected_].img; }
    QSizeF pictureSize() const { return picture().image().size(); }

    std::vector<NoticeStruct> recivednoticedata;
    bool isallimagesfeatched = false;
    bool welcomeTab_ = true;
    int selected_ = -1;
};

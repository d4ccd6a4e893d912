/*
 * Builds the social panels around one shared Services reference and routes seven of them to their
 * destinations in the UI manager. The billboard has no route here; it works with the leaderboard
 * panel and is started along with the notifications.
 */
#pragma once

#include "lobby/shell/UIManager.h"
#include "lobby/social/Billboard.h"
#include "lobby/social/ChatManager.h"
#include "lobby/social/FetchNotifications.h"
#include "lobby/social/Gifts.h"
#include "lobby/social/Notice.h"
#include "lobby/social/RankScreen.h"
#include "lobby/social/Share.h"

/// The lobby's news and social panels.
struct SocialScreens {
    // Members are initialised in the order of declaration, so this reference must stay above the
    // panels that are built from it.
    Services& services;
    FetchNotifications NotificationPanel{services};
    Notice NoticePanel{services};
    ChatManager mailPanel{services};
    RankScreen rank_Panel{services};
    GiftRecieve giftPanel{services};
    ReferScript referPanel{services};
    Share sharePanel{services};
    // Must stay below rank_Panel, which it refers to; it is then also destroyed before that panel.
    Billboard billboard{services, rank_Panel};

    explicit SocialScreens(Services& services) : services(services) {
        UIManager& ui = services.ui;
        ui.route(Destination::Notifications, NotificationPanel);
        ui.route(Destination::Notices, NoticePanel);
        ui.route(Destination::Mail, mailPanel);
        ui.route(Destination::Leaderboard, rank_Panel);
        ui.route(Destination::Gifts, giftPanel);
        ui.route(Destination::Refer, referPanel);
        ui.route(Destination::Share, sharePanel);
    }

    /// Starts what is fetched with every load of the main scene.
    void start() {
        NotificationPanel.start();
        billboard.start();
    }
};

#pragma once

#include "lobby/shell/Panel.h"

/// The lobby's news and social panels.
struct SocialScreens {
    Services& services;
    Panel NotificationPanel{services, "NotificationPanel", "Lobby/EmptyView"};
    Panel NoticePanel{services, "NoticePanel", "Lobby/EmptyView"};
    Panel mailPanel{services, "mailPanel", "Lobby/EmptyView"};
    Panel rank_Panel{services, "rank_Panel", "Lobby/EmptyView"};
    Panel giftPanel{services, "giftPanel", "Lobby/EmptyView"};
    Panel referPanel{services, "referPanel", "Lobby/EmptyView"};
    Panel sharePanel{services, "sharePanel", "Lobby/EmptyView"};
};

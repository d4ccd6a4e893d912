#pragma once

#include "lobby/shell/Panel.h"

/// The panels for signing in and for the player's profile.
struct AccountScreens {
    Services& services;
    Panel loginPanel{services, "loginPanel", "Lobby/EmptyView"};
    Panel signupPanel{services, "signupPanel", "Lobby/EmptyView"};
    Panel logoutPanel{services, "logoutPanel", "Lobby/EmptyView"};
    Panel profilePanel{services, "profilePanel", "Lobby/EmptyView"};
};

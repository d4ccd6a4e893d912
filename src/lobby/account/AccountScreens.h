#pragma once

#include "lobby/account/AuthenticationManager.h"
#include "lobby/account/Profile.h"
#include "lobby/account/Registration.h"

/// The panels for signing in and for the player's profile.
struct AccountScreens {
    Services& services;
    AuthenticationManager loginPanel{services};
    Registration signupPanel{services};
    Panel logoutPanel{services, "logoutPanel", "Lobby/LogoutView"};
    Profile profilePanel{services, loginPanel};
};

/*
 * Builds the account panels and registers each with the UI manager under the place it serves,
 * which is how other code reaches them.
 */
#pragma once

#include "lobby/account/AuthenticationManager.h"
#include "lobby/account/Profile.h"
#include "lobby/account/Registration.h"
#include "lobby/shell/UIManager.h"

/// The panels for signing in and for the player's profile.
struct AccountScreens {
    Services& services;
    AuthenticationManager loginPanel{services};
    Registration signupPanel{services};
    Panel logoutPanel{services, "logoutPanel", "Lobby/LogoutView"};
    // Must stay below loginPanel: members are built in this order, and Profile connects to the
    // login panel's signal in its constructor.
    Profile profilePanel{services, loginPanel};

    explicit AccountScreens(Services& services) : services(services) {
        UIManager& ui = services.ui;
        ui.route(Destination::SignIn, loginPanel);
        ui.route(Destination::SignUp, signupPanel);
        ui.route(Destination::SignOut, logoutPanel);
        ui.route(Destination::Profile, profilePanel);
    }
};

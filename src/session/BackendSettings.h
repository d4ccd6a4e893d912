#pragma once

#include <QString>

/// Where the backend is, and what it expects of the app.
struct BackendSettings {
    /// The root of the PHP API, ending in "/".
    QString baseURL;
    /// The root of the REST routes and the Socket.IO connection, ending in "/".
    QString socketURL;
    QString roomsURL;
    QString token;
    QString guestMailDomain = "guest.cardroom.invalid";
};

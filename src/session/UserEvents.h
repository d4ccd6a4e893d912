#pragma once

#include <QObject>

/// The account events through which screens learn that the session changed.
class UserEvents : public QObject {
    Q_OBJECT

public:
    void TriggerUserLoggedInEvent() { emit OnUserLoggedIn(); }
    void TriggerUserLoggedOutEvent() { emit OnUserLoggedOut(); }
    void TriggerUserUpdatedEvent() { emit onUserUpdate(); }
    void TriggerUserHomeEvent() { emit onUserHome(); }

signals:
    void OnUserLoggedIn();
    void OnUserLoggedOut();
    /// The session record was refreshed or edited.
    void onUserUpdate();
    /// A payment was completed.
    void onUserHome();
};

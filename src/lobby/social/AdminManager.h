#pragma once

#include "lobby/Services.h"

#include <QtQmlIntegration/qqmlintegration.h>

/// Fetches the backend's three game-logic settings and keeps them in the preferences. Nothing reads them, so
/// they have no bearing on any result.
class AdminManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(QString alertText MEMBER alertText_ NOTIFY alertTextChanged)

public:
    explicit AdminManager(Services& services);

    void start();
    Q_INVOKABLE void GetAdminLogic() { scope_.restart(fetchLogic()); }

signals:
    void alertTextChanged();

private:
    Task fetchLogic();

    Services& services_;
    /// Why the server could not be reached; empty once it has answered.
    QString alertText_;
    /// A request is on its way, so the answer that it brings needs no other.
    bool asking_ = false;
    Scope scope_;
};

#pragma once

#include "lobby/social/AdminManager.h"
#include "lobby/social/RankScreen.h"
#include "lobby/social/cardInitialize.h"

/// The lobby's left column, shown and hidden with the lobby: the banner cards, and under them a ticker that
/// now and then slides in a row of the real leaderboard.
class Billboard : public Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(cardInitialize* banners READ banners CONSTANT)
    Q_PROPERTY(AdminManager* admin READ admin CONSTANT)

public:
    Billboard(Services& services, RankScreen& leaderboard);

    void start();

signals:
    void winnerEntered(const QString& name, const QString& coins, double slideSeconds);
    void winnerLeft(double slideSeconds);

private:
    cardInitialize* banners() { return &banners_; }
    AdminManager* admin() { return &admin_; }
    void onShown() override { scope_.start(RandomWinner()); }
    Task RandomWinner();

    RankScreen& leaderboard_;
    cardInitialize banners_{services_};
    AdminManager admin_{services_};
    rules::SeededRandom random_;
    Scope fetching_;
};

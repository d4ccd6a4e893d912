#pragma once

#include "lobby/shell/UIManager.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/World.h"

#include <QQuickItem>

/// Taps a control and gives the toast that follows, once it has faded and the next can be shown.
inline QString toastAfter(World& world, Player& player, const QString& control, double settleSeconds = 0.4) {
    player.tap(control, settleSeconds);
    const QString toast = player.scene().ui.toast();
    world.runUntil([&player] { return player.scene().ui.toast().isEmpty(); });
    return toast;
}

/// Closes the open dialog, after which a button of the lobby must answer a tap.
inline void expectClosingFreesTheLobby(Player& player) {
    player.tap("close");
    player.tap("menuButton");
    EXPECT_TRUE(player.isShown("MenuPanel"));
    player.tap("close");
}

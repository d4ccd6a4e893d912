#pragma once

#include "tables/live/sides/SidesPractice.h"

#include <QtQmlIntegration/qqmlintegration.h>

/// The Dragon vs Tiger practice table. It draws the two cards itself and announces what the player's play
/// stakes would have won, in an endless cycle of 44 seconds.
class TDController : public SidesPractice {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(QStringList faces READ faces NOTIFY changed)

public:
    explicit TDController(Services& services);

    /// Tiger's card and Dragon's; empty while they lie face down.
    const QStringList& faces() const { return faces_; }

private:
    void onReset() override;
    Task showResult() override;

    QStringList faces_;
};

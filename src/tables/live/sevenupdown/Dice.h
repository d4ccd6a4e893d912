#pragma once

#include "lobby/Services.h"
#include "platform/FrameClock.h"
#include "rules/SevenUpDown.h"

#include <QtQmlIntegration/qqmlintegration.h>

/// The two dice of every Seven Up Down table, as `DiceCup` draws them. The table decides the faces; this
/// times the roll that ends on them.
class Dice : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(QString stage READ stageName NOTIFY changed)
    Q_PROPERTY(int first READ first NOTIFY changed)
    Q_PROPERTY(int second READ second NOTIFY changed)
    Q_PROPERTY(int twoDiceTotalOutcome READ twoDiceTotalOutcome NOTIFY changed)

public:
    enum Stage { Hidden, Shaking, Entering, Rolling, Resting };

    static constexpr int diceRollIteration = 20;

    explicit Dice(Services& services) : services_(services) {}

    /// Shakes the cup, throws the dice and ends when they rest on `outcome`, 4.6 seconds later.
    Task DiceAnim(rules::sevenupdown::Roll outcome);
    void ResetDice() { show(Hidden, faces_); }

    Stage stage() const { return stage_; }
    int first() const { return faces_.first; }
    int second() const { return faces_.second; }
    /// 0 until the dice rest.
    int twoDiceTotalOutcome() const { return stage_ == Resting ? faces_.total() : 0; }

signals:
    void changed();

private:
    QString stageName() const;
    void show(Stage stage, rules::sevenupdown::Roll faces);

    Services& services_;
    Stage stage_ = Hidden;
    rules::sevenupdown::Roll faces_;
};

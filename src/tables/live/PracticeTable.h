#pragma once

#include "rules/Invariant.h"
#include "tables/live/RoundTable.h"

#include <QtQmlIntegration/qqmlintegration.h>

/// Money that a practice table counts on the device. It never goes below nothing, and no coins stand
/// behind it.
class PlayMoney {
public:
    explicit PlayMoney(int amount = 0) : amount_(amount) {
        CARDROOM_ASSERT(amount_ >= 0, "play money starts at 0 or above");
    }

    int amount() const { return amount_; }
    bool covers(int value) const { return value <= amount_; }
    void take(int value) {
        CARDROOM_ASSERT(value >= 0 && covers(value), "play money is spent only where it covers the amount");
        amount_ -= value;
    }
    void give(int value) {
        CARDROOM_ASSERT(value >= 0, "play money is added, never taken, by a credit");
        amount_ += value;
    }

private:
    int amount_;
};

/// A live table's round played on the device alone: the count runs on the frame clock, each result is a
/// uniform draw of `services_.random` through the game's rules, and the stakes are play money that touches
/// no coins. A game gives its `Design` and shows its draw, round after round:
///
///     Task showResult() override {
///         const int card = services_.random.range(0, rules::cardNumberCount);   // the draw
///         co_await clock_.seconds(3);                                          // cards, dice or wheel
///         showReturns(returnsOf(card));
///     }
///
/// The round goes: the reset, the lead-in, betting with its count, the close, the result, and the hold.
class PracticeTable : public RoundTable {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(QString alertText READ boardText NOTIFY roundChanged)

public:
    /// How the betting count shows on the clock.
    enum class Ticks {
        /// Whole seconds, each on its own second, with a ring of what is left.
        Seconds,
        /// Whole seconds, each a second after the one before, without a ring.
        Steps,
        /// Frame by frame with the clock's sound, and a ring.
        Running,
    };

    /// The seconds of each stretch of the round.
    struct Timing {
        /// From opening to betting, in the first round; negative for `leadIn`.
        double firstLeadIn = -1;
        /// From the reset to betting.
        double leadIn = 0;
        /// Whether the clock runs down the lead-in.
        bool leadInClock = false;
        /// After the lead-in's clock, and before betting opens; the start pop-up comes at its start.
        double afterLeadIn = 0;
        /// From betting opening to the first count.
        double warmUp = 0;
        Ticks ticks = Ticks::Seconds;
        /// After the stop line, in which chips are still taken but none is chosen.
        double grace = 0;
        /// From the close to the draw.
        double beforeDraw = 0;
        /// From the end of the result to the next reset.
        double hold = 0;
    };

    /// The board's lines and the pop-ups of a round. An empty line leaves the one on show.
    struct Lines {
        /// From opening, until the round says otherwise.
        QString opening;
        QString reset;
        QString betting;
        /// At each count, with its seconds for %1.
        QString counting;
        QString stop;
        QString closed;
        QString startPopUp;
        QString stopPopUp;
    };

    /// What differs between the practice tables and can be said as data.
    struct Design {
        QString panelName;
        QString view;
        /// Those that the player bets; none at a table at which only bots bet.
        QList<int> chips;
        /// The bots that sit at the table beside the player, or without them.
        int bots = 0;
        int positions = 3;
        Timing timing;
        Lines lines;
        /// Whether betting starts and stops with their sounds.
        bool sounds = true;
        /// Whether "Please Wait betting will start soon" flashes from the reset until betting opens.
        bool flashes = false;
    };

    PracticeTable(Services& services, Design design);

    /// Chooses chip `t` of the bar, counted from 1, while chips can be chosen.
    void SetCoin(int t) override;

    const QString& alertText() const { return boardText(); }

signals:
    // Moments for the view to animate.
    void announced(const QString& text);
    void cleared();

protected:
    /// An override seats the players first, as its draws come before those of the round.
    void onOpened() override;
    /// The game's own part of the reset, which comes before betting opens.
    virtual void onReset() {}
    virtual void onBettingOpened() {}
    virtual void onClosed() {}
    /// Draws the result and shows it. The hold and the next reset follow.
    virtual Task showResult() = 0;

    /// Whether the chips of the bar can be chosen now.
    virtual bool canChooseChip() const { return phase() == Phase::Betting; }
    /// From the stop line until the close.
    bool isLastCall() const { return lastCall_; }

    const Design design_;

private:
    void onPhase(Phase) override {}
    Task play();
    void reset();
    void openBetting();
    void close();
    Task count();
    /// Runs the clock down to 0, frame by frame, with its sound.
    Task runClock(double seconds);

    bool lastCall_ = false;
};

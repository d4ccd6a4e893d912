#pragma once

#include "rules/LiveBets.h"
#include "tables/Table.h"

#include <QtQmlIntegration/qqmlintegration.h>

/// The betting round that every live and practice table plays: a lead-in, the count in which the player's
/// chips are taken, the close, and the result on show until the reset. Where the count, the result and the
/// money come from is the one thing that differs. `LiveTable` follows the server's count and shows the
/// server's result; `PracticeTable` counts on the frame clock, draws its own result and stakes play money.
class RoundTable : public Table {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(QList<int> chips READ chips CONSTANT)
    Q_PROPERTY(int selectedChip READ selectedChip NOTIFY betsChanged)
    Q_PROPERTY(QList<int> stakes READ stakeList NOTIFY betsChanged)
    Q_PROPERTY(int totalStake READ totalStake NOTIFY betsChanged)
    Q_PROPERTY(bool bettingOpen READ isBettingOpen NOTIFY betsChanged)
    Q_PROPERTY(int clock READ clock NOTIFY clockChanged)
    /// What is left of the count, from 1 to 0, for the ring around the clock; negative for no ring.
    Q_PROPERTY(double clockFill READ clockFill NOTIFY clockChanged)
    Q_PROPERTY(QString boardText READ boardText NOTIFY roundChanged)
    Q_PROPERTY(bool flashing MEMBER flashing_ NOTIFY roundChanged)
    /// What one coin on each position comes back as under the result on show; empty until then.
    Q_PROPERTY(QList<int> returns READ returnList NOTIFY roundChanged)
    /// The one position that the result on show pays; -1 while none or several do.
    Q_PROPERTY(int winner READ winner NOTIFY roundChanged)

public:
    /// Lead-in, betting and closed follow one another round after round. Waiting is a table that knows of no
    /// round: one just opened, or one whose count has gone silent.
    enum class Phase { Waiting, LeadIn, Betting, Closed };
    /// Where the count comes from. The local count goes through every phase in order; the server's may
    /// jump, when counts are lost on the way or the table is joined in the middle of a round.
    enum class Counter { Server, Local };

    struct Bet {
        int position;
        int value;
    };

    /// Whether a local count may go from one phase to the other.
    static constexpr bool follows(Phase before, Phase after) {
        switch (after) {
        case Phase::LeadIn:
            return before == Phase::Waiting || before == Phase::Closed;
        case Phase::Betting:
            return before == Phase::LeadIn;
        case Phase::Closed:
            return before == Phase::Betting;
        default:
            return false;
        }
    }

    RoundTable(Services& services, const QString& name, const QString& view, Timetypes usageTag,
               Counter counter, QList<int> chips, int positions);

    /// Chooses chip `t` of the bar, counted from 1; 0 chooses none.
    Q_INVOKABLE virtual void SetCoin(int t);
    /// Places the chosen chip on a bet position.
    Q_INVOKABLE virtual void placeBet(int position) = 0;

    const QList<int>& chips() const { return chips_; }
    /// An index in `chips`; -1 for none.
    int selectedChip() const { return selectedChip_; }
    /// The player's own, by position.
    rules::Stakes stakes() const;
    int totalStake() const { return rules::totalOf(stakes()); }
    /// Whether the player's chips are taken now.
    virtual bool isBettingOpen() const { return phase_ == Phase::Betting; }
    /// Negative while there is nothing to count.
    int clock() const { return clockValue_; }
    double clockFill() const { return clockFill_; }
    const QString& boardText() const { return boardText_; }
    int winner() const;
    Phase phase() const { return phase_; }

signals:
    void betsChanged();
    void roundChanged();
    void clockChanged();

protected:
    /// The step into a new phase, after the shared one. `phase()` is the new one already.
    virtual void onPhase(Phase before) = 0;
    /// The player's chips have changed; `bets()` holds them.
    virtual void onBetsChanged() {}

    void enterPhase(Phase phase);
    void chooseChip(int index);
    /// Replaces the player's chips.
    void setBets(std::vector<Bet> bets);
    void addBet(Bet bet);
    /// Takes the player's chips away and leaves the money to the caller.
    void clearBets() { bets_.clear(); }
    /// The player's chips of this round, oldest first.
    const std::vector<Bet>& bets() const { return bets_; }
    int positions() const { return positions_; }
    /// Puts a result on show; an empty one takes it away.
    void showReturns(rules::Returns returns);
    const rules::Returns& shownReturns() const { return returns_; }
    void setBoardText(const QString& text);
    void setClock(int value, double fill = -1);
    void setFlashing(bool flashing);
    bool isFlashing() const { return flashing_; }

    int selectedChip_ = -1;
    /// A chip worth nothing is chosen. It is refused, where a tap without any chip is ignored.
    bool blankChipChosen_ = false;

private:
    QList<int> stakeList() const;
    QList<int> returnList() const { return {returns_.begin(), returns_.end()}; }

    const Counter counter_;
    const QList<int> chips_;
    const int positions_;
    Phase phase_ = Phase::Waiting;
    std::vector<Bet> bets_;
    rules::Returns returns_;
    int clockValue_ = -1;
    double clockFill_ = -1;
    QString boardText_;
    bool flashing_ = false;
};

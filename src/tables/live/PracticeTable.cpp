// The local count of a practice table.
#include "tables/live/PracticeTable.h"

#include "lobby/sound/SoundManager.h"

// The base class is built before design_, so it reads design while that is still whole; the move
// comes afterwards.
PracticeTable::PracticeTable(Services& services, Design design)
    : RoundTable(services, design.panelName, design.view, Timetypes::None, Counter::Local, design.chips,
                 design.positions),
      design_(std::move(design)) {
    // The ring shows, empty, until the clock first runs.
    setClock(-1, 0);
}

// A `t` of 0 is ignored here, so unlike RoundTable::SetCoin this one cannot put the chosen chip
// back.
void PracticeTable::SetCoin(int t) {
    if (canChooseChip() && t >= 1 && t <= chips().size())
        chooseChip(t - 1);
}

void PracticeTable::onOpened() {
    if (!design_.lines.opening.isEmpty())
        setBoardText(design_.lines.opening);
    scope_.start(play());
}

// Plays round after round without an end of its own. Each round must pass through reset,
// openBetting and close in this order, as enterPhase asserts that a local count skips no phase.
Task PracticeTable::play() {
    const Timing& timing = design_.timing;
    for (bool first = true;; first = false) {
        reset();
        const double leadIn = first && timing.firstLeadIn >= 0 ? timing.firstLeadIn : timing.leadIn;
        if (timing.leadInClock)
            co_await runClock(leadIn);
        else
            co_await clock_.seconds(leadIn);
        if (!design_.lines.startPopUp.isEmpty())
            emit announced(design_.lines.startPopUp);
        if (timing.afterLeadIn > 0)
            co_await clock_.seconds(timing.afterLeadIn);

        openBetting();
        if (timing.warmUp > 0)
            co_await clock_.seconds(timing.warmUp);
        co_await count();
        // The phase stays Betting through the grace, so this flag is what tells the last call from
        // the count. close() clears it.
        lastCall_ = true;
        if (design_.sounds)
            services_.sounds.stopBetSound.play();
        if (!design_.lines.stopPopUp.isEmpty())
            emit announced(design_.lines.stopPopUp);
        if (!design_.lines.stop.isEmpty())
            setBoardText(design_.lines.stop);
        emit betsChanged();
        if (timing.grace > 0)
            co_await clock_.seconds(timing.grace);

        close();
        if (timing.beforeDraw > 0)
            co_await clock_.seconds(timing.beforeDraw);
        co_await showResult();
        if (timing.hold > 0)
            co_await clock_.seconds(timing.hold);
    }
}

void PracticeTable::reset() {
    enterPhase(Phase::LeadIn);
    // clearBets sends no signal and does not run onBetsChanged, so the betsChanged at the end of
    // the reset is what updates the view.
    clearBets();
    showReturns({});
    if (design_.flashes)
        setFlashing(true);
    onReset();
    if (!design_.lines.reset.isEmpty())
        setBoardText(design_.lines.reset);
    emit cleared();
    emit betsChanged();
}

void PracticeTable::openBetting() {
    enterPhase(Phase::Betting);
    lastCall_ = false;
    setFlashing(false);
    if (design_.sounds)
        services_.sounds.startBetSound.play();
    if (!design_.lines.betting.isEmpty())
        setBoardText(design_.lines.betting);
    emit betsChanged();
    onBettingOpened();
}

void PracticeTable::close() {
    enterPhase(Phase::Closed);
    lastCall_ = false;
    if (!design_.lines.closed.isEmpty())
        setBoardText(design_.lines.closed);
    emit betsChanged();
    onClosed();
}

Task PracticeTable::count() {
    switch (design_.timing.ticks) {
    case Ticks::Seconds: {
        // Each wait aims at a fixed moment, so a late frame shortens the next wait and the count
        // does not drift. A count from 10 that begins at 100 has an endSeconds of 111: 10 shows
        // until 101, and 0 from 110 until 111.
        const double endSeconds = clock_.nowSeconds() + rules::bettingCount + 1;
        for (int count = rules::bettingCount; count >= 0; --count) {
            setClock(count, static_cast<double>(count) / rules::bettingCount);
            co_await clock_.seconds(endSeconds - count - clock_.nowSeconds());
        }
        break;
    }
    case Ticks::Steps:
        for (int left = rules::bettingCount; left >= 0; --left) {
            setClock(left);
            if (!design_.lines.counting.isEmpty())
                setBoardText(design_.lines.counting.arg(left));
            // Each wait starts where the last one ended, so lateness adds up here. The 0 is held
            // for a second too.
            co_await clock_.seconds(1);
        }
        break;
    case Ticks::Running:
        co_await runClock(rules::bettingCount);
        break;
    }
}

Task PracticeTable::runClock(double seconds) {
    AudioSource& timerSFX = services_.sounds.clockTimer;
    const double endSeconds = clock_.nowSeconds() + seconds;
    // What is left is read from the clock, not counted in frames. Of 5 seconds, once 2 have
    // passed, the clock shows 3 and the ring 0.6. For 0 seconds or less the loop is skipped, and
    // with it the division.
    for (double left = seconds; left > 0; left = endSeconds - clock_.nowSeconds()) {
        if (!timerSFX.isPlaying())
            timerSFX.play();
        setClock(qRound(left), left / seconds);
        co_await clock_.nextFrame();
    }
    timerSFX.stop();
    setClock(0, 0);
}

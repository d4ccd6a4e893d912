/*
 * Plays the dice roll as a timed run of stages: 2 seconds of shaking, 0.6 of entering and 20 steps
 * of 0.1, then rest. Each stage goes through show, which stores stage and faces before it signals.
 */
#include "tables/live/sevenupdown/Dice.h"

#include "lobby/sound/SoundManager.h"

Task Dice::DiceAnim(rules::sevenupdown::Roll outcome) {
    FrameClock& clock = services_.clock;
    show(Shaking, faces_);
    co_await clock.seconds(2);
    show(Entering, faces_);
    co_await clock.seconds(0.6);

    services_.sounds.diceRoll.play();
    const double startSeconds = clock.nowSeconds();
    for (int step = 1; step <= diceRollIteration; ++step) {
        // The first 19 steps show random faces just for the look; the 20th already shows the
        // outcome.
        show(Rolling, step < diceRollIteration ? rules::sevenupdown::roll(services_.random) : outcome);
        // Measured from the start, so that twenty waits do not each gain part of a frame.
        co_await clock.seconds(startSeconds + 0.1 * step - clock.nowSeconds());
    }
    show(Resting, outcome);
}

void Dice::show(Stage stage, rules::sevenupdown::Roll faces) {
    stage_ = stage;
    faces_ = faces;
    emit changed();
}

QString Dice::stageName() const {
    // Indexed by Stage, so the names must keep the order of that enum.
    static constexpr const char* names[] = {"hidden", "shaking", "entering", "rolling", "resting"};
    return names[stage_];
}

/*
 * Samples the loading bar's width on each clock tick during launch, then checks the steps it went
 * through and the lobby that replaced it.
 */
#include "tests/support/World.h"

#include <QQuickItem>

TEST(Loading, TheBarFillsAndGivesWayToTheLobby) {
    World world;
    Player& player = world.addPhone();
    std::vector<double> widths;
    QObject watcher;
    QObject::connect(&world.clock, &FrameClock::ticked, &watcher, [&] {
        const QQuickItem* bar = player.find("loadedPart");
        // Repeated widths are skipped, so a step adds one entry however many frames it lasts.
        if (!bar || (!widths.empty() && bar->width() == widths.back()))
            return;
        widths.push_back(bar->width());
        if (widths.size() == 2)
            player.screenshot("loading");
    });
    player.launch();
    EXPECT_THAT(widths, testing::ElementsAre(0, 444, 888));
    EXPECT_FALSE(player.find("loadedPart"));
    EXPECT_TRUE(player.find("profileButton"));
}

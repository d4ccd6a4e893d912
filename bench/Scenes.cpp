#include "Scenes.h"

#include "tables/live/LiveTable.h"

namespace bench {
namespace {

using Act = std::function<void()>;

/// Fills a game's table with the player and others who have no window, and gives each one's table.
std::vector<Panel*> fillTable(World& world, Player& player, Games game, const QString& panelName) {
    std::vector<Player*> members = {&player};
    while (std::ssize(members) < rules::maxPlayers(game)) {
        Player& other = world.addPhone({.window = false, .loggedIn = true});
        // Their lobbies' pictures would count as the player's memory.
        for (const char* feed : {"banner_ads", "notices", "fetchmessageapi.php"})
            other.network.stub(feed, "[]");
        other.launch();
        members.push_back(&other);
    }

    std::vector<Panel*> tables;
    for (Player* member : members) {
        tables.push_back(&member->panel(panelName));
        member->scene().tiers = {1, 10, 1280, 1, 50};
        member->scene().matchmaker.setSelectedGame(game);
        member->scene().matchmaker.QuickMatch();
        world.run(0.2);
    }
    return tables;
}

/// A full table whose members each place over eight chips a second, which brings six of them to the
/// limit of 750 chips. It runs from the opening of betting to the payout.
auto liveTable(Games game, const QString& panelName, int positions) {
    return [=](World& world, Player& player) -> Act {
        const std::vector<Panel*> tables = fillTable(world, player, game, panelName);
        world.runUntil([&] { return static_cast<LiveTable*>(tables[0])->isBettingOpen(); }, 120);
        return [tables, positions, frame = 0]() mutable {
            const std::size_t seat = frame++ % 7;
            if (seat >= tables.size())
                return;
            auto* table = static_cast<LiveTable*>(tables[seat]);
            table->SetCoin(1);
            table->placeBet((frame / 7 + seat) % positions);
        };
    };
}

/// A full table from its deal on, at which everyone makes the same moves about once a second.
auto turnTable(Games game, const QString& panelName, void (*move)(Panel*)) {
    return [=](World& world, Player& player) -> Act {
        return [tables = fillTable(world, player, game, panelName), move, frame = 0]() mutable {
            if (++frame % 15 == 0)
                move(tables[frame / 15 % tables.size()]);
        };
    };
}

/// The lobby, with a pop-up growing over it, its stars, and a purchase's coins in the air.
Act lobby(World&, Player& player) {
    return [&player, frame = 0]() mutable {
        if (++frame == 240)
            player.scene().util.countUp(1000);
        if (frame == 360)
            player.scene().popups.rankPanelAppearAnimation(Panel::stageCentre);
    };
}

} // namespace

const std::vector<Scene>& scenes() {
    static const std::vector<Scene> all = {
        {"lobby", 12, lobby},
        {"teenpatti", 25,
         turnTable(Games::Teen_Patti, "TeenPattiPanel",
                   [](Panel* table) {
                       QMetaObject::invokeMethod(table, "See");
                       QMetaObject::invokeMethod(table, "Chaal", Q_ARG(int, 2));
                   })},
        {"rummy", 25,
         turnTable(Games::Rummy, "Rummypanel",
                   [](Panel* table) {
                       if (table->property("mayDraw").toBool()) {
                           QMetaObject::invokeMethod(table, "GetCardFromTableBtn", Q_ARG(bool, false));
                       } else {
                           QMetaObject::invokeMethod(table->property("hand").value<QObject*>(),
                                                     "SelectDeselectCardByClicking", Q_ARG(int, 0));
                           QMetaObject::invokeMethod(table, "SendCardToTableBtn");
                       }
                   })},
        {"andarbahar", 26, liveTable(Games::Andar_Bahar, "AndarBaharPanel", 2)},
        {"dragontiger", 26, liveTable(Games::Dragon_Vs_Tiger, "TigerVsDragonPanel", 3)},
        {"sevenupdown", 26, liveTable(Games::Seven_Up_Down, "SevenUpDownpanel", 3)},
        {"roulette", 26, liveTable(Games::Roullete, "RoulettePanel", 12)},
    };
    return all;
}

} // namespace bench

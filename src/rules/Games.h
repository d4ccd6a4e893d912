#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "rules/Invariant.h"

/// The games by the numbers that rooms carry as their game property.
enum class Games { Dragon_Vs_Tiger, Roullete, Teen_Patti, Rummy, Andar_Bahar, Seven_Up_Down, None };

/// The tags under which the app counts the seconds spent in the lobby and at each kind of table.
enum class Timetypes { None, LobbyTime, TDTime, UDTime, ABTime, RlltTime, TPTime, RUMTime };

namespace rules {

/// Everything that tells one game from another outside its own folder: the app's lobby, matchmaking,
/// counts and usage times, and the server's rooms and counts all read it here. A new game adds its number
/// to `Games` and its row to `catalogue`; the rest of it lives in its own folders.
struct GameRow {
    Games game;
    /// Names its art ("tiles/<key>") and its lobby tile.
    std::string_view key;
    std::string_view title;
    /// A betting table that follows the server's count. The others are card tables played in rooms.
    bool live = false;
    /// How many members a room of the game holds, which is also its table's number of seats.
    int roomSize = 0;
    /// A game with numbered tables lets the player choose one; 1 for a single table.
    int tableCount = 1;
    /// The room property that matches players; a card table appends its tier's entry.
    std::string_view roomKey = "gm";
    /// The name of its pop-up, which offers its tiers or its numbered tables, and the key of their entries
    /// in the server's list of enabled ones; empty for a game that is matched at once.
    std::string_view choicePanel;
    std::string_view activationKey;
    /// The tiers of its pop-up, as the game's settings take them; none for a game of numbered tables.
    std::array<std::string_view, 4> tiers{};
    /// Whether its pop-up has a second tab, on which a tier leads to its bot table without a wait.
    bool botTab = false;
    /// The key of its players in "onlineplayerslist": a list by table number when numbered, else a number.
    std::string_view countKey;
    /// Where its count stands in that list, whose order peers have always seen.
    int countPosition = -1;
    /// The start of its live events ("ab" gives "abpot") and its count's event.
    std::string_view eventPrefix;
    std::string_view timerEvent;
    Timetypes usageTag = Timetypes::None;
    /// How its practice table and its bots-only table are labelled in the list of practice tables, where
    /// it has them; empty for none.
    std::string_view practiceTag;
    std::string_view botsTag;
    /// Of a card table: the room call with which its master ends a round, naming the winner. A room service
    /// that keeps a record tells a member that went of such a call passed on after it, so that the member
    /// collects its own share.
    std::string_view resultCall;

    /// Whether its pop-up offers a choice of tiers or of numbered tables before a match.
    constexpr bool hasChoice() const { return !activationKey.empty(); }
    /// How many entries its pop-up lists: its tiers, or else its tables.
    constexpr int choiceCount() const {
        const auto tierCount =
            std::ranges::count_if(tiers, [](std::string_view tier) { return !tier.empty(); });
        return tierCount > 0 ? static_cast<int>(tierCount) : tableCount;
    }
};

/// In the order of the lobby's tiles.
inline constexpr std::array catalogue = {
    GameRow{.game = Games::Teen_Patti,
            .key = "teenpatti",
            .title = "Teen Patti",
            .roomSize = 4,
            .roomKey = "gmTeen_Patti",
            .choicePanel = "teenPattiPopup",
            .activationKey = "TP",
            .tiers = {"1,10,1280", "5,50,6400", "10,100,12800", "50,500,64000"},
            .botTab = true,
            .usageTag = Timetypes::TPTime,
            .resultCall = "AddWiningMoneytoServer"},
    GameRow{.game = Games::Rummy,
            .key = "rummy",
            .title = "Rummy",
            .roomSize = 4,
            .roomKey = "gmRummy",
            .choicePanel = "RummyPopup",
            .activationKey = "RM",
            .tiers = {"1,50", "2,100", "5,250", "20,1000"},
            .usageTag = Timetypes::RUMTime,
            .resultCall = "PlayerWon"},
    GameRow{.game = Games::Andar_Bahar,
            .key = "andarbahar",
            .title = "Andar Bahar",
            .live = true,
            .roomSize = 6,
            .countKey = "abplayers",
            .countPosition = 3,
            .eventPrefix = "ab",
            .timerEvent = "ABtimer",
            .usageTag = Timetypes::ABTime,
            .practiceTag = "PRACTICE"},
    GameRow{.game = Games::Dragon_Vs_Tiger,
            .key = "dragontiger",
            .title = "Dragon vs Tiger",
            .live = true,
            .roomSize = 6,
            .tableCount = 4,
            .choicePanel = "TigerDragonPopUp",
            .activationKey = "TD",
            .countKey = "tdplayers",
            .countPosition = 0,
            .eventPrefix = "td",
            .timerEvent = "TDtimer",
            .usageTag = Timetypes::TDTime,
            .practiceTag = "PRACTICE"},
    GameRow{.game = Games::Seven_Up_Down,
            .key = "sevenupdown",
            .title = "Seven Up Down",
            .live = true,
            .roomSize = 6,
            .tableCount = 2,
            .choicePanel = "SevenUpDownPopUp",
            .activationKey = "UD",
            .countKey = "udplayers",
            .countPosition = 1,
            .eventPrefix = "ud",
            .timerEvent = "Udtimer",
            .usageTag = Timetypes::UDTime,
            .practiceTag = "PRACTICE",
            .botsTag = "BOTS ONLY"},
    GameRow{.game = Games::Roullete,
            .key = "roulette",
            .title = "Roulette",
            .live = true,
            .roomSize = 4,
            .countKey = "rltplayers",
            .countPosition = 2,
            .eventPrefix = "rllt",
            .timerEvent = "Rllttimer",
            .usageTag = Timetypes::RlltTime,
            .practiceTag = "SIMULATION"},
};

/// The game's row. `Games::None` has none.
constexpr const GameRow& rowOf(Games game) {
    const auto found = std::ranges::find(catalogue, game, &GameRow::game);
    CARDROOM_ASSERT(found != catalogue.end(), "every game has its row");
    return *found;
}

constexpr bool hasRow(Games game) {
    return std::ranges::find(catalogue, game, &GameRow::game) != catalogue.end();
}

/// How many members a room of the game holds; 0 for no game.
constexpr int maxPlayers(Games game) {
    return hasRow(game) ? rowOf(game).roomSize : 0;
}

} // namespace rules

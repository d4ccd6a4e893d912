#pragma once

/// The games by the numbers that rooms carry as their game property.
enum class Games { Dragon_Vs_Tiger, Roullete, Teen_Patti, Rummy, Andar_Bahar, Seven_Up_Down, None };

namespace rules {

constexpr int dragonTigerTableCount = 4;
constexpr int sevenUpDownTableCount = 2;

/// How many members a room of the game holds, which is also its table's number of seats.
constexpr int maxPlayers(Games game) {
    switch (game) {
    case Games::Dragon_Vs_Tiger:
    case Games::Andar_Bahar:
    case Games::Seven_Up_Down:
        return 6;
    case Games::Roullete:
    case Games::Teen_Patti:
    case Games::Rummy:
        return 4;
    default:
        return 0;
    }
}

} // namespace rules

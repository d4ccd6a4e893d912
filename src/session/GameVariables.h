#pragma once

#include <QString>

/// The Teen Patti and Rummy tiers that the player picked. Matchmaking keys rooms by them, and the tables take
/// their boot, entry and pot limit from them.
struct GameVariables {
    int tpPointValue = 0;
    int tpMinEntry = 0;
    int tpMaxPotValue = 0;
    int rummyPointValue = 0;
    int rummyMinEntry = 0;

    /// Takes "point value,minimum entry,maximum pot".
    void SetTP(const QString& str);
    /// Takes "point value,minimum entry".
    void SetRummy(const QString& str);
};

#pragma once

#include <QVariantList>

/// The bet areas as the board draws them, by area number: `numbers`, `kind` (such as "Corner"), `name` (such
/// as "Split 14/17"), the net `odds`, and whether it is `playable`.
QVariantList describeRouletteAreas();
/// Such as "Split 14/17" or "Red".
QString rouletteAreaName(int area);

#pragma once

#include "tables/teenpatti/TPManager.h"
#include "tables/teenpatti/TeenPattiBot.h"

/// The online Teen Patti table and its bot table.
struct TeenPattiTables {
    Services& services;
    TPManager TeenPattiPanel{services};
    TeenPattiBot tpbot{services};
};

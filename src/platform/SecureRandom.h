#pragma once

#include "rules/Random.h"

#include <QRandomGenerator>

/// Draws from the operating system's secure generator.
class SecureRandom : public rules::Random {
public:
    result_type operator()() override { return QRandomGenerator::system()->generate64(); }
};

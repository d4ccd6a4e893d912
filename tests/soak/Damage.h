#pragma once

#include "rules/Random.h"

#include <QByteArray>

/// A message gone wrong. Mostly one value of the JSON in it is replaced, removed or repeated, which gets past
/// a parser and tests the reader behind it; sometimes its bytes are cut short or overwritten.
QByteArray damaged(const QByteArray& message, rules::Random& random);

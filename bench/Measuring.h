#pragma once

#include "platform/Json.h"

#include <QStringList>

// The measurements of speed and memory. They need a display; Xvfb will do.
namespace bench {

/// The work of a frame in each scene at its busiest, and the memory that it takes.
int frames(const QStringList& arguments);
/// Memory after 10 table visits and after 200.
int visits(const QStringList& arguments);
/// How long an empty window, the lobby and the return from a table take to appear.
int start(const QStringList& arguments);

void printLine(const Json& record);
double residentMegabytes();
/// Rounded to hundredths.
double percentile(std::vector<double> values, double share);
/// Runs this program again, so that a measurement starts from nothing, and gives the record that it prints.
Json runApart(const QStringList& arguments);

} // namespace bench

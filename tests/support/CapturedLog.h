#pragma once

#include <QStringList>

/// The developer log of the running test. A QML or SVG warning or a failed timed sequence fails the test. Set
/// CARDROOM_LOG=1 to see the lines as they come.
namespace CapturedLog {

void install();
/// The most recent lines.
const QStringList& lines();
/// How many of them contain the text.
int count(const QString& text);
/// Counts from now on, for the rest of the test, the lines that contain the text, however many lines come.
void tally(const QString& text);
int tallied(const QString& text);

} // namespace CapturedLog

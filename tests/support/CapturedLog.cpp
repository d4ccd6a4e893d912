/*
 * Each Qt log message passes through one handler that may echo it, fails the running test on
 * certain lines, adds to the tallies and keeps the latest 20,000. A listener empties both stores
 * as a test starts, so a tally has to be requested within the test that reads it.
 */
#include "tests/support/CapturedLog.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>

namespace {

QStringList captured;
std::map<QString, int> tallies;

void capture(QtMsgType type, const QMessageLogContext&, const QString& line) {
    constexpr int mostLines = 20'000;
    static const bool echo = qEnvironmentVariableIsSet("CARDROOM_LOG");
    if (echo || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qUtf8Printable(line));
    // A binding loop in a grouped property, such as a box's border, is reported without a file.
    const bool ours = line.contains("qrc:/") || line.contains(":/assets/") ||
                      line.contains("Binding loop detected") || line.startsWith("A timed sequence failed");
    // The failure is recorded without ending the test, so the line is still tallied and stored
    // below.
    if (type != QtInfoMsg && ours)
        ADD_FAILURE() << line.toStdString();
    for (auto& [text, count] : tallies)
        count += line.contains(text) ? 1 : 0;
    if (captured.size() >= mostLines)
        captured.removeFirst();
    captured << line;
}

class ClearBetweenTests : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        captured.clear();
        tallies.clear();
    }
};

} // namespace

void CapturedLog::install() {
    qInstallMessageHandler(capture);
    // The test framework takes ownership of the listener and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new ClearBetweenTests);
}

const QStringList& CapturedLog::lines() {
    return captured;
}

int CapturedLog::count(const QString& text) {
    return static_cast<int>(captured.filter(text).size());
}

void CapturedLog::tally(const QString& text) {
    // Asking again for a text already tallied keeps its running count.
    tallies.try_emplace(text, 0);
}

int CapturedLog::tallied(const QString& text) {
    const auto found = tallies.find(text);
    return found == tallies.end() ? 0 : found->second;
}

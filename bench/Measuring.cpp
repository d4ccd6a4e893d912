/*
 * Helpers that the measurements share: they print records, read the memory in use, pick
 * percentiles and run the program again as a child.
 */
#include "Measuring.h"

#include "platform/Program.h"

#include <QFile>
#include <QProcess>

#include <cmath>
#include <cstdio>
#include <unistd.h>

namespace bench {

void printLine(const Json& record) {
    std::puts(toText(record).constData());
    std::fflush(stdout);
}

// The second field of statm counts resident pages: 25600 pages of 4096 bytes give 100.
double residentMegabytes() {
    QFile file("/proc/self/statm");
    file.open(QIODevice::ReadOnly);
    const double bytes =
        file.readAll().split(' ').value(1).toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE));
    return std::round(bytes / (1 << 20) * 10) / 10;
}

// Picks a measured value without interpolating: of five values, a share of 0.5 takes sorted index
// 2. The list must not be empty.
double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return std::round(values.at(std::lround(share * static_cast<double>(values.size() - 1))) * 100) / 100;
}

Json runApart(const QStringList& arguments) {
    QProcess process;
    process.start(QFile::symLinkTarget("/proc/self/exe"), arguments);
    process.waitForFinished(-1);
    // Only the child's last line is parsed, so anything printed before it is ignored.
    Json record = parseJson(process.readAllStandardOutput().trimmed().split('\n').last());
    if (!record.is_object())
        exitWithError("Measuring '" + arguments.join(' ') +
                      "' failed: " + process.readAllStandardError().trimmed().split('\n').last());
    return record;
}

} // namespace bench

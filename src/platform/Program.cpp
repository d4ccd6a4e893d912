/*
 * Covers a program's start and its stop. Options are parsed and checked while CommandLine is
 * built, and a bad one ends the process there. Termination signals pass through an eventfd, so the
 * action runs as ordinary event loop code and not inside a signal handler.
 */
#include "platform/Program.h"

#include <QCoreApplication>
#include <QDir>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <csignal>
#include <cstdio>
#include <sys/eventfd.h>

namespace {

// A signal handler can reach nothing but a global.
int terminationEvent = -1;

} // namespace

void exitWithError(const QString& line) {
    std::fprintf(stderr, "%s\n", qUtf8Printable(line));
    // Skips destructors and exit handlers; the line is already out, as stderr is not buffered.
    std::_Exit(2);
}

CommandLine::CommandLine(const QString& description, const std::vector<Option>& options,
                         const QStringList& arguments) {
    parser_.addOption({{"h", "help"}, {}});
    for (const Option& option : options)
        parser_.addOption({option.name, option.help, "value", option.fallback});
    // Unlike process, parse returns on a bad option, which leaves the message and the exit status
    // to exitWithError.
    if (!parser_.parse(arguments))
        exitWithError(parser_.errorText());
    if (!parser_.positionalArguments().isEmpty())
        exitWithError("Unexpected argument '" + parser_.positionalArguments().first() + "'.");
    // Tested last, so a bad option given beside --help is still reported as an error.
    if (!parser_.isSet("help"))
        return;

    std::printf("%s\n\n", qUtf8Printable(description));
    for (const Option& option : options) {
        const QString fallback = option.fallback.isEmpty() ? "" : " (" + option.fallback + ")";
        std::printf("  --%-12s %s\n", qUtf8Printable(option.name), qUtf8Printable(option.help + fallback));
    }
    std::exit(0);
}

int CommandLine::integer(const QString& name, int least, int most) const {
    bool ok = false;
    const int value = text(name).toInt(&ok);
    if (!ok || value < least || value > most)
        exitWithError(QString("--%1 takes a whole number from %2 to %3.").arg(name).arg(least).arg(most));
    return value;
}

QString CommandLine::folder(const QString& name) const {
    const QDir folder(text(name));
    // mkpath also creates missing parents, and succeeds when the folder is already there.
    if (!folder.mkpath(".") || !QFileInfo(folder.path()).isWritable())
        exitWithError(QString("--%1: cannot write to '%2'.").arg(name, text(name)));
    return folder.absolutePath();
}

QStringList argumentList(int argc, char** argv) {
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments << QString::fromLocal8Bit(argv[index]);
    return arguments;
}

QString defaultDataFolder(const QString& name) {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/cardroom/" + name;
}

// Needs the application object to exist, since it owns the notifier and is the context of the
// connection.
void onTermination(std::function<void()> action) {
    terminationEvent = eventfd(0, EFD_CLOEXEC);
    auto* notifier = new QSocketNotifier(terminationEvent, QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [notifier, action = std::move(action)] {
        // The counter is not read back, so the descriptor stays readable and would call the action
        // again and again.
        notifier->setEnabled(false);
        action();
    });
    for (int number : {SIGTERM, SIGINT})
        std::signal(number, [](int) { eventfd_write(terminationEvent, 1); });
}

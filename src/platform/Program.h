#pragma once

// What the app and the server share as programs: their defaults, options and way of stopping.

#include <QCommandLineParser>

#include <functional>

namespace defaults {
constexpr int apiPort = 8088;
constexpr int socketPort = 3000;
constexpr int roomsPort = 3001;
constexpr const char* token = "CARDS";
} // namespace defaults

/// The address of a port of this machine, as a root that paths are appended to.
inline QString localRoot(int port) {
    return QString("http://127.0.0.1:%1/").arg(port);
}

/// Prints one line and ends the program with a failure status.
[[noreturn]] void exitWithError(const QString& line);

/// Reads `--name value` options. A bad option or value ends the program with one clear line.
class CommandLine {
public:
    struct Option {
        QString name;
        QString help;
        QString fallback;
    };

    CommandLine(const QString& description, const std::vector<Option>& options, const QStringList& arguments);

    bool has(const QString& name) const { return parser_.isSet(name); }
    QString text(const QString& name) const { return parser_.value(name); }
    int integer(const QString& name, int least, int most) const;
    /// The folder's absolute path; it is created when missing.
    QString folder(const QString& name) const;

private:
    QCommandLineParser parser_;
};

/// The arguments of `main`, for reading options before Qt opens a display.
QStringList argumentList(int argc, char** argv);

/// Where the programs keep their files unless told otherwise.
QString defaultDataFolder(const QString& name);

/// Runs `action` on the event loop when the process gets SIGTERM or SIGINT.
void onTermination(std::function<void()> action);

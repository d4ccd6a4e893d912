/*
 * Finds the command whose words begin the command line, passes it the remaining arguments and
 * returns its exit status; if none fits, it ends with a usage line built from the same table.
 */
#include "Commands.h"
#include "Measuring.h"
#include "platform/Program.h"

int main(int argc, char** argv) {
    const std::vector<bench::Command> commands = {
        {"frames", "[SCENE]", bench::frames},
        {"start", "", bench::start},
        {"visits", "", bench::visits},
        {"deals teenpatti-bots", "N", bench::teenPattiDeals},
        {"deals rummy-bots", "N", bench::rummyDeals},
    };

    const QStringList arguments = argumentList(argc, argv).mid(1);
    QStringList usage;
    for (const bench::Command& command : commands) {
        // Whole words are compared: `deals rummy-bots 5` matches two words and passes on `5`.
        const QStringList words = QString(command.name).split(' ');
        if (arguments.mid(0, words.size()) == words)
            return command.run(arguments.mid(words.size()));
        usage << (QString(command.name) + ' ' + command.arguments).trimmed();
    }
    exitWithError("Usage: cardroom-bench " + usage.join(" | "));
}

#pragma once

#include <QStringList>

/// The measurements. Each gets the arguments that follow its name, prints one JSON object a line, and gives
/// the program's exit status.
namespace bench {

struct Command {
    /// One or more words, such as "deals rummy-bots".
    const char* name;
    const char* arguments;
    int (*run)(const QStringList& arguments);
};

int teenPattiDeals(const QStringList& arguments);
/// Deals of three seats as the Rummy bot table makes them: every hand, and the groups that the bots form.
int rummyDeals(const QStringList& arguments);

} // namespace bench

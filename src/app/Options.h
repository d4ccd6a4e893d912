#pragma once

#include "platform/Program.h"

/// The options of `cardroom`, and how it reads the roots of another backend. Each root takes only the schemes
/// that its service speaks: the PHP API and the REST routes are HTTP, and the room service may also be named
/// by its WebSocket address.
namespace appOptions {

std::vector<CommandLine::Option> all();

/// An option's root with its closing slash, or, in `problem`, the line that says what the option takes.
struct Root {
    QString url;
    QString problem;
};
Root readRoot(const QString& option, const QString& text);

} // namespace appOptions

/*
 * Turns the command line into ServerOptions, starts Qt, constructs the server and runs the event
 * loop until the process is told to stop. A port in use or an unknown gateway ends the start with
 * an error message.
 */
#include "server/LocalServer.h"

#include <QGuiApplication>
#include <QLoggingCategory>

#include <cstdio>
#include <optional>

int main(int argc, char** argv) {
    // Default-constructed only to supply the defaults that the command line shows.
    const server::ServerOptions usual;
    const CommandLine line(
        "Cardroom's local server. It moves test coins only and listens on loopback only.",
        {{"api-port", "port of the PHP API", QString::number(usual.apiPort)},
         {"socket-port", "port of the REST routes and Socket.IO", QString::number(usual.socketPort)},
         {"rooms-port", "port of the room service", QString::number(usual.roomsPort)},
         {"token", "the Socket.IO token", usual.token},
         {"data-dir", "where the database is kept", defaultDataFolder("server")},
         {"tick-ms", "length of one count at the live tables", QString::number(usual.tickMs)},
         {"gateway", "how cash is added: razorpay (the simulated payment page) or manual (QR code and proof)",
          usual.gateway}},
        argumentList(argc, argv));
    server::ServerOptions options;
    options.apiPort = line.integer("api-port", 1, 65535);
    options.socketPort = line.integer("socket-port", 1, 65535);
    options.roomsPort = line.integer("rooms-port", 1, 65535);
    options.token = line.text("token");
    options.tickMs = line.integer("tick-ms", 5, 60'000);
    options.gateway = line.text("gateway");
    if (options.gateway != "razorpay" && options.gateway != "manual")
        exitWithError("--gateway must be razorpay or manual.");
    options.dataFolder = line.folder("data-dir");

    // The server draws pictures with text in them, which needs fonts but no display, so what Qt has to say
    // about the desktop as it starts is of no interest.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Silences the warnings just while the application object is constructed; the empty rules
    // afterwards let later ones through again.
    QLoggingCategory::setFilterRules("default.warning=false");
    QGuiApplication application(argc, argv);
    QLoggingCategory::setFilterRules({});
    // Declared outside the try block so that the server lives through exec(), and after the
    // application so that it is destroyed first.
    std::optional<server::LocalServer> local;
    try {
        local.emplace(options);
    } catch (const server::PortBusy& busy) {
        exitWithError(busy.what());
    }
    onTermination([] { QCoreApplication::exit(); });
    // Printed only once the server has been constructed, so a parent process can wait for this
    // line. Without the flush it could stay in the buffer when the output is a pipe.
    std::puts("ready");
    std::fflush(stdout);
    return QGuiApplication::exec();
}

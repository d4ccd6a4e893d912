/*
 * Reads sample addresses through the option reader, comparing the root and the refusal for each,
 * then checks the help of the address options.
 */
#include "app/Options.h"

#include <gtest/gtest.h>

TEST(Options, ABackendRootTakesOnlyTheSchemesOfItsServiceAndTheRefusalGivesItsOwnPort) {
    const struct {
        const char* option;
        const char* text;
        QString root;
        // A refused address leaves the root empty and an accepted one leaves this empty, so both
        // are compared in each case. An accepted root ends in a slash, added where the text has
        // none: `/io` becomes `/io/`.
        QString problem;
    } cases[] = {
        {"socket-url", "ws://127.0.0.1:3000/", "",
         "--socket-url takes an http or https address, such as http://127.0.0.1:3000/"},
        {"api-url", "wss://cards.example", "",
         "--api-url takes an http or https address, such as http://127.0.0.1:8088/"},
        {"rooms-url", "file:///tmp/rooms", "",
         "--rooms-url takes an http, https, ws or wss address, such as http://127.0.0.1:3001/"},
        {"socket-url", "https://cards.example/io", "https://cards.example/io/", ""},
        {"rooms-url", "ws://127.0.0.1:3001", "ws://127.0.0.1:3001/", ""},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.text);
        const appOptions::Root root = appOptions::readRoot(each.option, each.text);
        EXPECT_EQ(root.url, each.root);
        EXPECT_EQ(root.problem, each.problem);
    }
    // This goes by the ending of the name, so a new `-url` option fails here until its help names
    // its schemes in one of the two wordings.
    for (const CommandLine::Option& option : appOptions::all()) {
        if (!option.name.endsWith("-url"))
            continue;
        EXPECT_TRUE(option.help.contains("http or https") || option.help.contains("ws or wss"))
            << option.name.toStdString();
    }
}

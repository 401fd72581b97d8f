/*
 * Parses the arguments, starts a player and hands its Frame and End to the frame loop, whose
 * result becomes the exit status. Arguments that cannot be parsed and a failed start both give 2.
 */
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/FrameLoop.h"
#include "main/CommandLine.h"
#include "main/Player.h"

int main(int argc, char** argv) {
    // Starts at argv + 1 to leave out the program's name.
    std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string error;
    std::optional<depot::Options> options = depot::ParseCommandLine(arguments, error);
    if (!options) {
        std::fprintf(stderr, "depot: %s\n", error.c_str());
        return 2;
    }
    // Help is answered before a player exists, so no log or window is opened.
    if (options->help) {
        std::fputs(depot::Usage().c_str(), stdout);
        return 0;
    }
    // Shared with the frame loop, which in a browser outlives main.
    auto player = std::make_shared<depot::Player>(std::move(*options));
    if (!player->Start()) {
        return 2;
    }
    return engine::platform::FrameLoop::Run([player] { return player->Frame(); },
                                            [player] { return player->End(); });
}

#include <cstdio>
#include <string>
#include <vector>

#include "main/CommandLine.h"
#include "main/Player.h"

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string error;
    std::optional<depot::Options> options = depot::ParseCommandLine(arguments, error);
    if (!options) {
        std::fprintf(stderr, "depot: %s\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(depot::Usage().c_str(), stdout);
        return 0;
    }
    depot::Player player(std::move(*options));
    return player.Run();
}

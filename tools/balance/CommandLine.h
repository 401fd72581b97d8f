#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OptionTable.h"
#include "tools/balance/Sessions.h"
#include "tools/balance/Strategy.h"
#include "tools/balance/Sweep.h"

namespace tools::balance {

// Everything depot_balance can be told on its command line.
struct Options {
    bool help = false;
    std::string assets;  // empty: the source tree's
    std::string facilities;
    Strategy strategy;
    double hours = 24.0;
    Sessions sessions = Sessions::Continuous();
    uint64_t seed = 0;
    std::string out;
    std::string chart;
    double stallSeconds = 180.0;
    std::string compare;
    std::optional<Sweep> vary;
    std::string note;
};

// One row of the option table, which drives parsing, the range and file checks and --help.
// The README's table of the tool's options lists the same rows.
using CommandLineOption = engine::core::OptionRow<Options>;

// Every option, in the order --help and the README list them.
const std::vector<CommandLineOption>& OptionTable();

// Parses the arguments (without the program name). On a bad argument it returns nothing and
// puts one line saying what is wrong into error.
std::optional<Options> ParseCommandLine(const std::vector<std::string>& arguments,
                                        std::string& error);

// The usage text printed by --help.
std::string Usage();

}  // namespace tools::balance

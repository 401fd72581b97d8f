#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// How an option's value is read and checked.
enum class ValueKind {
    None,         // a switch
    Number,       // a finite number above min, up to max
    WholeNumber,  // a whole number from min to max
    InputFolder,  // a folder that exists
    InputFile,    // a file that exists
    OutputFile,   // a file the run writes: its folder exists and may be written in
    TableFile,    // an output file ending in .csv or .jsonl
    Strategy,     // cheapest, payback, order:FILE or module
    Sessions,     // continuous, or a pattern of play and away times
    Sweep,        // FACILITY.FIELD=FROM:TO:STEP
};

// A value as read, before it is stored in the options.
struct OptionValue {
    double number = 0.0;
    int64_t whole = 0;
    std::string text;
    std::optional<Strategy> strategy;
    std::optional<Sessions> sessions;
    std::optional<Sweep> sweep;
};

// One row of the option table, which drives parsing, the range and file checks and --help.
// The README's table of the tool's options lists the same rows.
struct CommandLineOption {
    std::string_view name{};     // "--hours"
    std::string_view value{};    // what follows the name in --help ("H"); empty for a switch
    std::string_view meaning{};  // the --help text
    ValueKind kind = ValueKind::None;
    double min = 0.0;
    double max = 0.0;
    // What a bad value is told the option wants ("a number of hours above 0").
    std::string_view wants{};
    void (*store)(Options& options, OptionValue& value) = nullptr;
};

// Every option, in the order --help and the README list them.
const std::vector<CommandLineOption>& OptionTable();

// Parses the arguments (without the program name). On a bad argument it returns nothing and
// puts one line saying what is wrong into error.
std::optional<Options> ParseCommandLine(const std::vector<std::string>& arguments,
                                        std::string& error);

// The usage text printed by --help.
std::string Usage();

}  // namespace tools::balance

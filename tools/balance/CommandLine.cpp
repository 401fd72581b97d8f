#include "tools/balance/CommandLine.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>

#include "tools/balance/TableFile.h"

namespace tools::balance {

namespace {

namespace fs = std::filesystem;

constexpr double Unbounded = std::numeric_limits<double>::max();

const std::vector<CommandLineOption> Table = {
    {.name = "--help",
     .meaning = "prints this list",
     .store = [](Options& o, OptionValue&) { o.help = true; }},
    {.name = "--assets",
     .value = "DIR",
     .meaning = "the authored data root: the money counter's list and the definitions (default: "
                "the source tree's)",
     .kind = ValueKind::InputFolder,
     .store = [](Options& o, OptionValue& v) { o.assets = v.text; }},
    {.name = "--facilities",
     .value = "DIR",
     .meaning = "another folder of definitions: a Facilities folder, or a resource or assets "
                "folder that holds one",
     .kind = ValueKind::InputFolder,
     .store = [](Options& o, OptionValue& v) { o.facilities = v.text; }},
    {.name = "--strategy",
     .value = "S",
     .meaning = "the player: cheapest (default), payback, order:FILE or module",
     .kind = ValueKind::Strategy,
     .store = [](Options& o, OptionValue& v) { o.strategy = *v.strategy; }},
    {.name = "--hours",
     .value = "H",
     .meaning = "hours from the first start, time away included (default 24)",
     .kind = ValueKind::Number,
     .min = 0,
     .max = 100000,
     .wants = "a number of hours above 0, up to 100000",
     .store = [](Options& o, OptionValue& v) { o.hours = v.number; }},
    {.name = "--sessions",
     .value = "PATTERN",
     .meaning = "continuous (default), or play and away times in turn, repeated: \"play 10m, "
                "away 8h\"",
     .kind = ValueKind::Sessions,
     .store = [](Options& o, OptionValue& v) { o.sessions = *v.sessions; }},
    {.name = "--seed",
     .value = "N",
     .meaning = "orders equally good purchases; a seed always gives the same run (default 0)",
     .kind = ValueKind::WholeNumber,
     .min = 0,
     .max = Unbounded,
     .wants = "a whole number of zero or more",
     .store = [](Options& o, OptionValue& v) { o.seed = static_cast<uint64_t>(v.whole); }},
    {.name = "--out",
     .value = "FILE",
     .meaning = "a row per session start and income tick, as CSV (.csv) or JSON lines (.jsonl); "
                "with --vary a row per value",
     .kind = ValueKind::TableFile,
     .store = [](Options& o, OptionValue& v) { o.out = v.text; }},
    {.name = "--chart",
     .value = "FILE",
     .meaning = "the chart, as FILE.png and FILE.svg",
     .kind = ValueKind::OutputFile,
     .store = [](Options& o, OptionValue& v) { o.chart = v.text; }},
    {.name = "--stall-seconds",
     .value = "S",
     .meaning = "waits longer than S seconds of play are stalls (default 180)",
     .kind = ValueKind::Number,
     .min = 0,
     .max = Unbounded,
     .wants = "a number of seconds above 0",
     .store = [](Options& o, OptionValue& v) { o.stallSeconds = v.number; }},
    {.name = "--compare",
     .value = "DIR",
     .meaning = "plays the same on another folder of definitions: both on one chart, the "
                "difference in the summary",
     .kind = ValueKind::InputFolder,
     .store = [](Options& o, OptionValue& v) { o.compare = v.text; }},
    {.name = "--vary",
     .value = "FACILITY.FIELD=FROM:TO:STEP",
     .meaning = "a run for each value of a facility's field, on all cores: a summary row each",
     .kind = ValueKind::Sweep,
     .store = [](Options& o, OptionValue& v) { o.vary = *v.sweep; }},
    {.name = "--note",
     .value = "FILE",
     .meaning = "writes the generated parts of a balance note, and its chart beside it",
     .kind = ValueKind::InputFile,
     .store = [](Options& o, OptionValue& v) { o.note = v.text; }},
};

bool ParseNumber(const std::string& text, double& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && std::isfinite(value);
}

bool ParseWhole(const std::string& text, int64_t& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// Reads the text as the option's kind wants it; false, with error, when it does not fit.
bool Read(const CommandLineOption& option, const std::string& text, OptionValue& value,
          std::string& error) {
    const std::string name(option.name);
    const std::string bad = name + " wants " + std::string(option.wants) + ", not '" + text + "'";
    value.text = text;
    std::error_code ignored;
    switch (option.kind) {
        case ValueKind::Number:
            if (!ParseNumber(text, value.number) || !(value.number > option.min) ||
                value.number > option.max) {
                error = bad;
                return false;
            }
            return true;
        case ValueKind::WholeNumber:
            if (!ParseWhole(text, value.whole) || static_cast<double>(value.whole) < option.min ||
                static_cast<double>(value.whole) > option.max) {
                error = bad;
                return false;
            }
            return true;
        case ValueKind::InputFolder:
            if (!fs::is_directory(text, ignored)) {
                error = name + ": no such folder " + text;
                return false;
            }
            return true;
        case ValueKind::InputFile:
            if (!fs::is_regular_file(text, ignored)) {
                error = name + ": no such file " + text;
                return false;
            }
            return true;
        case ValueKind::TableFile:
            if (!TableFile::IsSupported(text)) {
                error = name + ": " + text + " ends in neither .csv nor .jsonl";
                return false;
            }
            [[fallthrough]];
        case ValueKind::OutputFile: {
            const fs::path parent = fs::path(text).parent_path();
            const fs::path folder = parent.empty() ? fs::path(".") : parent;
            if (fs::is_directory(text, ignored)) {
                error = name + ": " + text + " is a folder, not a file";
            } else if (!fs::is_directory(folder, ignored)) {
                error = name + ": no such folder " + folder.string();
            } else if (::access(folder.c_str(), W_OK | X_OK) != 0) {
                error = name + ": cannot write in " + folder.string();
            }
            return error.empty();
        }
        case ValueKind::Strategy:
            value.strategy = Strategy::Parse(text, error);
            break;
        case ValueKind::Sessions:
            value.sessions = Sessions::Parse(text, error);
            break;
        case ValueKind::Sweep:
            value.sweep = Sweep::Parse(text, error);
            break;
        case ValueKind::None:
            return true;
    }
    if (!error.empty()) {
        error = name + ": " + error;
        return false;
    }
    return true;
}

const CommandLineOption* FindOption(std::string_view name) {
    for (const CommandLineOption& option : Table) {
        if (option.name == name) {
            return &option;
        }
    }
    return nullptr;
}

}  // namespace

const std::vector<CommandLineOption>& OptionTable() {
    return Table;
}

std::optional<Options> ParseCommandLine(const std::vector<std::string>& arguments,
                                        std::string& error) {
    Options options;
    std::vector<std::string_view> given;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const CommandLineOption* option = FindOption(arguments[i]);
        if (option == nullptr) {
            error = "unknown option '" + arguments[i] + "' (see --help)";
            return std::nullopt;
        }
        OptionValue value;
        if (option->kind != ValueKind::None) {
            if (i + 1 >= arguments.size()) {
                error = arguments[i] + " needs a value";
                return std::nullopt;
            }
            if (!Read(*option, arguments[++i], value, error)) {
                return std::nullopt;
            }
        }
        option->store(options, value);
        given.push_back(option->name);
    }
    if (options.help) {
        return options;
    }
    const auto has = [&](std::string_view name) {
        return std::find(given.begin(), given.end(), name) != given.end();
    };
    if (has("--compare") && has("--vary")) {
        error = "--compare and --vary go one at a time";
        return std::nullopt;
    }
    if (has("--note")) {
        for (const std::string_view name : given) {
            if (name != "--note" && name != "--assets" && name != "--facilities") {
                error = "--note plays the note's own runs: it takes only --assets and --facilities, "
                        "not " + std::string(name);
                return std::nullopt;
            }
        }
    }
    return options;
}

std::string Usage() {
    std::string usage =
        "Usage: depot_balance [options]\n"
        "Plays a new game of Depot on the game's own economy code and definitions, with a\n"
        "simulated player, and reports its pace: purchases, waits, stalls, milestones, dead ends.\n\n";
    for (const CommandLineOption& option : OptionTable()) {
        std::string left = "  " + std::string(option.name);
        if (!option.value.empty()) {
            left += " " + std::string(option.value);
        }
        left.resize(std::max<size_t>(left.size() + 2, 34), ' ');
        usage += left + std::string(option.meaning) + "\n";
    }
    usage += "Exit status: 0 on a normal end, 1 when the run meets a dead end, 2 on bad arguments "
             "or unusable data.\n";
    return usage;
}

}  // namespace tools::balance

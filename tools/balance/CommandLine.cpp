/*
 * Turns the program's arguments into an Options value, driven by one table. The engine's
 * ParseOptions walks the arguments against the rows, whose callbacks write into Options; an option
 * that is not given keeps the default set in that struct. ParseCommandLine then adds the rules a
 * single row cannot express, namely which options may go together. Usage prints the same table, so
 * a new row shows up in parsing and in the help at once.
 */
#include "tools/balance/CommandLine.h"

#include <limits>

#include "tools/balance/TableFile.h"

namespace tools::balance {

namespace {

using engine::core::OptionKind;
using engine::core::OptionValue;

// Stands for no upper limit where a row must still state a maximum; being finite, it compares like
// an ordinary bound.
constexpr double Unbounded = std::numeric_limits<double>::max();

// Rows of kind Custom bring a parse callback, which judges the text itself and returns false with
// the reason in why. The others bring store, which receives a value already read according to the
// row's kind.
const std::vector<CommandLineOption> Table = {
    {.name = "--help",
     .meaning = "prints this list",
     .store = [](Options& o, const OptionValue&) { o.help = true; }},
    {.name = "--assets",
     .value = "DIR",
     .meaning = "the authored data root: the money counter's list and the definitions (default: "
                "the source tree's)",
     .kind = OptionKind::InputFolder,
     .store = [](Options& o, const OptionValue& v) { o.assets = v.text; }},
    {.name = "--facilities",
     .value = "DIR",
     .meaning = "another folder of definitions: a Facilities folder, or a resource or assets "
                "folder that holds one",
     .kind = OptionKind::InputFolder,
     .store = [](Options& o, const OptionValue& v) { o.facilities = v.text; }},
    {.name = "--strategy",
     .value = "S",
     .meaning = "the player: cheapest (default), payback, order:FILE or module",
     .kind = OptionKind::Custom,
     .parse = [](Options& o, const std::string& text, std::string& why) {
         std::optional<Strategy> strategy = Strategy::Parse(text, why);
         if (strategy) {
             // Copied only on success, so a bad text leaves the strategy in Options untouched.
             o.strategy = *strategy;
         }
         return strategy.has_value();
     }},
    {.name = "--hours",
     .value = "H",
     .meaning = "hours from the first start, time away included (default 24)",
     .kind = OptionKind::Number,
     .min = 0,
     .max = 100000,
     .minExcluded = true,
     .wants = "a number of hours above 0, up to 100000",
     .store = [](Options& o, const OptionValue& v) { o.hours = v.number; }},
    {.name = "--sessions",
     .value = "PATTERN",
     .meaning = "continuous (default), or play and away times in turn, repeated: \"play 10m, "
                "away 8h\"",
     .kind = OptionKind::Custom,
     .parse = [](Options& o, const std::string& text, std::string& why) {
         std::optional<Sessions> sessions = Sessions::Parse(text, why);
         if (sessions) {
             o.sessions = *sessions;
         }
         return sessions.has_value();
     }},
    {.name = "--seed",
     .value = "N",
     .meaning = "orders equally good purchases; a seed always gives the same run (default 0)",
     .kind = OptionKind::WholeNumber,
     .min = 0,
     .max = Unbounded,
     .wants = "a whole number of zero or more",
     .store = [](Options& o, const OptionValue& v) { o.seed = static_cast<uint64_t>(v.whole); }},
    {.name = "--out",
     .value = "FILE",
     .meaning = "a row per session start and income tick, as CSV (.csv) or JSON lines (.jsonl); "
                "with --vary a row per value",
     .kind = OptionKind::Custom,
     .parse = [](Options& o, const std::string& text, std::string& why) {
         // The ending is tested before the path, so an unsupported format is reported even when
         // the folder is wrong as well.
         if (!TableFile::IsSupported(text)) {
             why = text + " ends in neither .csv nor .jsonl";
             return false;
         }
         if (!engine::core::CheckOptionPath(OptionKind::OutputFile, "--out", text, why)) {
             // CheckOptionPath is given the option's name and this counts on its message starting
             // with it: the seven characters of "--out: " are cut, leaving the bare reason as in
             // the other parse callbacks.
             why = why.substr(std::string_view("--out: ").size());
             return false;
         }
         o.out = text;
         return true;
     }},
    {.name = "--chart",
     .value = "FILE",
     .meaning = "the chart, as FILE.png and FILE.svg",
     .kind = OptionKind::OutputFile,
     .store = [](Options& o, const OptionValue& v) { o.chart = v.text; }},
    {.name = "--stall-seconds",
     .value = "S",
     .meaning = "waits longer than S seconds of play are stalls (default 180)",
     .kind = OptionKind::Number,
     .min = 0,
     .max = Unbounded,
     .minExcluded = true,
     .wants = "a number of seconds above 0",
     .store = [](Options& o, const OptionValue& v) { o.stallSeconds = v.number; }},
    {.name = "--compare",
     .value = "DIR",
     .meaning = "plays the same on another folder of definitions: both on one chart, the "
                "difference in the summary",
     .kind = OptionKind::InputFolder,
     .store = [](Options& o, const OptionValue& v) { o.compare = v.text; }},
    {.name = "--vary",
     .value = "FACILITY.FIELD=FROM:TO:STEP",
     .meaning = "a run for each value of a facility's field, on all cores: a summary row each",
     .kind = OptionKind::Custom,
     .parse = [](Options& o, const std::string& text, std::string& why) {
         // No temporary is needed here: the field is itself optional, and a failed parse leaves it
         // empty, the same as when the option is not given.
         o.vary = Sweep::Parse(text, why);
         return o.vary.has_value();
     }},
    {.name = "--note",
     .value = "FILE",
     .meaning = "writes the generated parts of a balance note, and its chart beside it",
     .kind = OptionKind::InputFile,
     .store = [](Options& o, const OptionValue& v) { o.note = v.text; }},
};

}  // namespace

const std::vector<CommandLineOption>& OptionTable() {
    return Table;
}

// Works in two stages: the table fills Options and lists the names used in given, then the
// combinations are checked on those names. A failure at either stage returns nothing, so a caller
// never sees half-checked options.
std::optional<Options> ParseCommandLine(const std::vector<std::string>& arguments,
                                        std::string& error) {
    std::vector<std::string_view> given;
    std::optional<Options> parsed = engine::core::ParseOptions(Table, arguments, given, error);
    if (!parsed) {
        return std::nullopt;
    }
    Options& options = *parsed;
    // Help is returned before the combination checks, so --help still answers beside options that
    // exclude each other. A value the table refuses has already failed above.
    if (options.help) {
        return options;
    }
    // Asks whether an option was typed, not whether its value differs from the default: --note
    // with --hours 24 is refused although 24 is the default.
    const auto has = [&](std::string_view name) {
        return std::find(given.begin(), given.end(), name) != given.end();
    };
    if (has("--compare") && has("--vary")) {
        error = "--compare and --vary go one at a time";
        return std::nullopt;
    }
    if (has("--note")) {
        // A list of what is allowed, not of what is barred: an option added to the table is
        // refused beside --note until it is named here. The error names the first offender in
        // given.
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
    // The option list comes from the table; only the text around it is written by hand and has to
    // be kept in step with the program.
    usage += engine::core::OptionList(Table, 34);
    usage += "Exit status: 0 on a normal end, 1 when the run meets a dead end, 2 on bad arguments "
             "or unusable data.\n";
    return usage;
}

}  // namespace tools::balance

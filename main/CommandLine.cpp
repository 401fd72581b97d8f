/*
 * Turns the command line into an Options value through one table of rows. ParseCommandLine hands
 * the table and the arguments to the engine's parser, where the rows' store and parse functions
 * write into Options, and then checks the one rule that joins two options. Usage prints the same
 * table, so a new row is both accepted and listed. The table is constant and shared, while each
 * parse fills an Options of its own.
 */
#include "main/CommandLine.h"

#include <limits>

#include "engine/serial/EnumNames.h"
#include "framework/sdk/geolocation/IPGeolocationRequest.h"

namespace depot {

namespace {

using engine::core::OptionKind;
using engine::core::OptionValue;

// The upper end for rows limited only from below: --frames, --seconds and --seed.
constexpr double Unbounded = std::numeric_limits<double>::max();

// Rows of kind Custom bring a parse function that judges the text itself and returns false to
// refuse it; the others bring a store function that receives a value already read. minExcluded
// makes min an open end: --fixed-dt refuses 0 but takes 1, while --time-scale, without it, takes
// 0. The minimum of 0 on --seed also keeps its cast to an unsigned number from wrapping.
const std::vector<CommandLineOption> Table = {
    {.name = "--help",
     .alias = "-h",
     .meaning = "prints this list",
     .store = [](Options& o, const OptionValue&) { o.help = true; }},
    {.name = "--headless",
     .meaning = "no window; renders offscreen only when a screenshot is asked",
     .store = [](Options& o, const OptionValue&) { o.headless = true; }},
    {.name = "--fixed-dt",
     .value = "S",
     .meaning = "each frame advances game time by S seconds (headless default 1/60)",
     .kind = OptionKind::Number,
     .min = 0,
     .max = 1,
     .minExcluded = true,
     .wants = "seconds between 0 and 1",
     .store = [](Options& o, const OptionValue& v) { o.fixedDt = static_cast<float>(v.number); }},
    {.name = "--frames",
     .value = "N",
     .meaning = "end after N frames, as a normal quit",
     .kind = OptionKind::WholeNumber,
     .min = 1,
     .max = Unbounded,
     .wants = "a positive whole number",
     .store = [](Options& o, const OptionValue& v) { o.frames = v.whole; }},
    {.name = "--seconds",
     .value = "T",
     .meaning = "end after T seconds of game time (time paused counts), as a normal quit",
     .kind = OptionKind::Number,
     .min = 0,
     .max = Unbounded,
     .minExcluded = true,
     .wants = "a positive number",
     .store = [](Options& o, const OptionValue& v) { o.seconds = v.number; }},
    {.name = "--time-scale",
     .value = "X",
     .meaning = "game time scale, from 0 to 100",
     .kind = OptionKind::Number,
     .min = 0,
     .max = 100,
     .wants = "a number from 0 to 100",
     .store = [](Options& o, const OptionValue& v) { o.timeScale = static_cast<float>(v.number); }},
    {.name = "--data-dir",
     .value = "DIR",
     .meaning = "the persistent-data folder (saves, preferences, consent file)",
     .kind = OptionKind::Folder,
     .store = [](Options& o, const OptionValue& v) { o.dataDir = v.text; }},
    {.name = "--scene",
     .value = "FILE",
     .meaning = "start in this scene file instead of build index 0",
     .kind = OptionKind::InputFile,
     .store = [](Options& o, const OptionValue& v) { o.scene = v.text; }},
    {.name = "--assets",
     .value = "DIR",
     .meaning = "the authored data root; by default the installed one, or the build's source tree's",
     .kind = OptionKind::InputFolder,
     .store = [](Options& o, const OptionValue& v) { o.assets = v.text; }},
    {.name = "--seed",
     .value = "N",
     .meaning = "seeds every random choice",
     .kind = OptionKind::WholeNumber,
     .min = 0,
     .max = Unbounded,
     .wants = "a whole number of zero or more",
     .store = [](Options& o, const OptionValue& v) { o.seed = static_cast<uint64_t>(v.whole); }},
    {.name = "--size",
     .value = "WxH",
     .meaning = "screen size (default 1280x720)",
     .kind = OptionKind::Size,
     .min = 1,
     .max = 16384,
     .wants = "WIDTHxHEIGHT such as 1280x720",
     .store =
         [](Options& o, const OptionValue& v) {
             // One argument sets both sides: 800x600 replaces the default 1280 and 720 together.
             o.width = v.width;
             o.height = v.height;
         }},
    {.name = "--input",
     .value = "FILE",
     .meaning = R"(scripted input: JSON lines {"t": game seconds, "type": ...})",
     .kind = OptionKind::InputFile,
     .store = [](Options& o, const OptionValue& v) { o.input = v.text; }},
    {.name = "--trace",
     .value = "FILE",
     .meaning = R"(JSON lines of events, each with "t" and "event")",
     .kind = OptionKind::OutputFile,
     .store = [](Options& o, const OptionValue& v) { o.trace = v.text; }},
    {.name = "--dump-state",
     .value = "FILE",
     .meaning = "JSON of the game's state at exit",
     .kind = OptionKind::OutputFile,
     .store = [](Options& o, const OptionValue& v) { o.dumpState = v.text; }},
    {.name = "--screenshot",
     .value = "FILE",
     .meaning = "PNG of the last frame",
     .kind = OptionKind::OutputFile,
     .store = [](Options& o, const OptionValue& v) { o.screenshot = v.text; }},
    {.name = "--log",
     .value = "FILE",
     .meaning = "where the log goes",
     .kind = OptionKind::OutputFile,
     .store = [](Options& o, const OptionValue& v) { o.log = v.text; }},
    {.name = "--log-level",
     .value = "L",
     .meaning = "how much of the log: info, warning or error",
     .kind = OptionKind::Custom,
     .wants = "info, warning or error",
     .parse = [](Options& o, const std::string& text, std::string&) {
         // Info only gives ParseLogLevel something to overwrite. logLevel is set after the parse
         // succeeds, so an option that was not given stays empty and can be told from an explicit
         // info.
         engine::core::LogLevel level = engine::core::LogLevel::Info;
         if (!engine::core::ParseLogLevel(text, level)) {
             return false;
         }
         o.logLevel = level;
         return true;
     }},
    {.name = "--stats",
     .value = "FILE",
     .meaning = "JSON at exit: frames, time to the first frame, frame times, peak memory",
     .kind = OptionKind::OutputFile,
     .store = [](Options& o, const OptionValue& v) { o.stats = v.text; }},
    {.name = "--cheats",
     .meaning = "the configuration with the developer cheat menu (the shipped game has none)",
     .store = [](Options& o, const OptionValue&) { o.cheats = true; }},
    {.name = "--profile",
     .value = "FILE",
     .meaning = "JSON lines of each frame's CPU milliseconds by phase",
     .kind = OptionKind::OutputFile,
     .store = [](Options& o, const OptionValue& v) { o.profile = v.text; }},
    {.name = "--geolocation-url",
     .value = "URL",
     .meaning = "the privacy-law endpoint, http(s)://host[:port] (\"/iploc/\" is added)",
     .kind = OptionKind::Custom,
     .wants = "http(s)://host[:port] such as http://127.0.0.1:8080",
     .parse = [](Options& o, const std::string& text, std::string&) {
         // EndpointUrl serves here only as a test of the form: its result is dropped and the text
         // is kept as typed, without the added path.
         if (!framework::sdk::geolocation::IPGeolocationRequest::EndpointUrl(text)) {
             return false;
         }
         o.geolocationUrl = text;
         return true;
     }},
    {.name = "--forced-law",
     .value = "L",
     .meaning = "the SDK core's forced law: GDPR, CCPA or DEFAULT (to try the popups)",
     .kind = OptionKind::Custom,
     .wants = "GDPR, CCPA or DEFAULT",
     .parse = [](Options& o, const std::string& text, std::string&) {
         // The accepted words come from the enum's own name table and must match exactly, case
         // included. The wants and meaning texts of this row are written by hand, so a change to
         // the enum's names has to be repeated there.
         for (const auto& [law, name] :
              engine::serial::EnumNames<framework::sdk::bundle::LawBehaviour>::values) {
             if (name == text) {
                 o.forcedLaw = law;
                 return true;
             }
         }
         return false;
     }},
    {.name = "--analytics-collector",
     .value = "URL",
     .meaning = "where the analytics and attribution stand-ins post their records",
     .kind = OptionKind::Custom,
     .wants = "an http or https URL",
     .parse = [](Options& o, const std::string& text, std::string&) {
         if (!text.starts_with("http://") && !text.starts_with("https://")) {
             return false;
         }
         o.analyticsCollector = text;
         return true;
     }},
    {.name = "--render-features",
     .value = "on|off",
     .meaning = "the screen-space render features (outline, foam, time of day); default on",
     .kind = OptionKind::Custom,
     .wants = "on or off",
     .parse = [](Options& o, const std::string& text, std::string&) {
         // The flag is written before the word is judged: "on" stores true and "off" stores false,
         // both accepted, while "auto" stores false and is refused. The stored value therefore
         // means something only when this returns true.
         o.renderFeatures = text == "on";
         return text == "on" || text == "off";
     }},
    {.name = "--antialiasing",
     .value = "on|off",
     .meaning = "smooth edges: a post pass over the 3D image; default on",
     .kind = OptionKind::Custom,
     .wants = "on or off",
     .parse = [](Options& o, const std::string& text, std::string&) {
         // Works as --render-features does but on a flag of its own, so either can be off while
         // the other stays on.
         o.antialiasing = text == "on";
         return text == "on" || text == "off";
     }},
};

}  // namespace

// Table is built during static initialization, so another file's static initializer must not rely
// on calling this.
const std::vector<CommandLineOption>& OptionTable() {
    return Table;
}

std::optional<Options> ParseCommandLine(const std::vector<std::string>& arguments,
                                        std::string& error) {
    std::vector<std::string_view> given;
    std::optional<Options> parsed = engine::core::ParseOptions(Table, arguments, given, error);
    if (!parsed) {
        return std::nullopt;
    }
    // Checked after the whole line is parsed, so --seconds 5 --time-scale 0 and the same two in
    // reverse order get the same answer.
    Options& options = *parsed;
    // Game time stands still at scale 0, so a limit in game time would never come.
    if (options.seconds && options.timeScale == 0.0f) {
        // Only the pair is refused: --seconds 10 with a scale of 0.5 is fine, and so is a scale of
        // 0 without --seconds. --frames still works at scale 0 because it counts frames, not game
        // time.
        error = "--seconds never ends with --time-scale 0 (game time stands still); use --frames";
        return std::nullopt;
    }
    return options;
}

std::string Usage() {
    // The size named here is plain text; the default itself lives in Options and is repeated in
    // the --size row, so all three change together.
    std::string usage =
        "Usage: depot [options]\n"
        "Runs the Depot game: a windowed game by default (1280x720, resizable), or headless\n"
        "for tests, demos and tools.\n\n";
    usage += engine::core::OptionList(Table, 22);
    // Also written by hand: a new or changed exit status has to be entered here, as nothing ties
    // this text to the code that returns it.
    usage +=
        "Exit status: 0 on a normal end, 2 on bad arguments or unusable data, 3 when progress\n"
        "could not be saved.\n";
    return usage;
}

}  // namespace depot

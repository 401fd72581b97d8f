#include "main/CommandLine.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>

#include "framework/sdk/geolocation/IPGeolocationRequest.h"

namespace depot {

namespace {

namespace fs = std::filesystem;

constexpr double Unbounded = std::numeric_limits<double>::max();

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
     .kind = ValueKind::Number,
     .min = 0,
     .max = 1,
     .minExcluded = true,
     .wants = "seconds between 0 and 1",
     .store = [](Options& o, const OptionValue& v) { o.fixedDt = static_cast<float>(v.number); }},
    {.name = "--frames",
     .value = "N",
     .meaning = "end after N frames, as a normal quit",
     .kind = ValueKind::WholeNumber,
     .min = 1,
     .max = Unbounded,
     .wants = "a positive whole number",
     .store = [](Options& o, const OptionValue& v) { o.frames = v.whole; }},
    {.name = "--seconds",
     .value = "T",
     .meaning = "end after T seconds of game time, as a normal quit",
     .kind = ValueKind::Number,
     .min = 0,
     .max = Unbounded,
     .minExcluded = true,
     .wants = "a positive number",
     .store = [](Options& o, const OptionValue& v) { o.seconds = v.number; }},
    {.name = "--time-scale",
     .value = "X",
     .meaning = "game time scale, from 0 to 100",
     .kind = ValueKind::Number,
     .min = 0,
     .max = 100,
     .wants = "a number from 0 to 100",
     .store = [](Options& o, const OptionValue& v) { o.timeScale = static_cast<float>(v.number); }},
    {.name = "--data-dir",
     .value = "DIR",
     .meaning = "the persistent-data folder (saves, preferences, consent file)",
     .kind = ValueKind::Folder,
     .store = [](Options& o, const OptionValue& v) { o.dataDir = v.text; }},
    {.name = "--scene",
     .value = "FILE",
     .meaning = "start in this scene file instead of build index 0",
     .kind = ValueKind::InputFile,
     .store = [](Options& o, const OptionValue& v) { o.scene = v.text; }},
    {.name = "--assets",
     .value = "DIR",
     .meaning =
         "the authored data root; by default the installed one, or the build's source tree's",
     .kind = ValueKind::InputFolder,
     .store = [](Options& o, const OptionValue& v) { o.assets = v.text; }},
    {.name = "--seed",
     .value = "N",
     .meaning = "seeds every random choice",
     .kind = ValueKind::WholeNumber,
     .min = 0,
     .max = Unbounded,
     .wants = "a whole number of zero or more",
     .store = [](Options& o, const OptionValue& v) { o.seed = static_cast<uint64_t>(v.whole); }},
    {.name = "--size",
     .value = "WxH",
     .meaning = "screen size (default 1280x720)",
     .kind = ValueKind::Size,
     .min = 1,
     .max = 16384,
     .wants = "WIDTHxHEIGHT such as 1280x720",
     .store =
         [](Options& o, const OptionValue& v) {
             o.width = v.width;
             o.height = v.height;
         }},
    {.name = "--input",
     .value = "FILE",
     .meaning = R"(scripted input: JSON lines {"t": game seconds, "type": ...})",
     .kind = ValueKind::InputFile,
     .store = [](Options& o, const OptionValue& v) { o.input = v.text; }},
    {.name = "--trace",
     .value = "FILE",
     .meaning = R"(JSON lines of events, each with "t" and "event")",
     .kind = ValueKind::OutputFile,
     .store = [](Options& o, const OptionValue& v) { o.trace = v.text; }},
    {.name = "--dump-state",
     .value = "FILE",
     .meaning = "JSON of the game's state at exit",
     .kind = ValueKind::OutputFile,
     .store = [](Options& o, const OptionValue& v) { o.dumpState = v.text; }},
    {.name = "--screenshot",
     .value = "FILE",
     .meaning = "PNG of the last frame",
     .kind = ValueKind::OutputFile,
     .store = [](Options& o, const OptionValue& v) { o.screenshot = v.text; }},
    {.name = "--log",
     .value = "FILE",
     .meaning = "where the log goes",
     .kind = ValueKind::OutputFile,
     .store = [](Options& o, const OptionValue& v) { o.log = v.text; }},
    {.name = "--log-level",
     .value = "L",
     .meaning = "how much of the log: info, warning or error",
     .kind = ValueKind::LogLevel,
     .wants = "info, warning or error",
     .store = [](Options& o, const OptionValue& v) { o.logLevel = v.level; }},
    {.name = "--stats",
     .value = "FILE",
     .meaning = "JSON at exit: frames, time to the first frame, frame times, peak memory",
     .kind = ValueKind::OutputFile,
     .store = [](Options& o, const OptionValue& v) { o.stats = v.text; }},
    {.name = "--cheats",
     .meaning = "the configuration with the developer cheat menu (the shipped game has none)",
     .store = [](Options& o, const OptionValue&) { o.cheats = true; }},
    {.name = "--geolocation-url",
     .value = "URL",
     .meaning = "the privacy-law endpoint, http(s)://host[:port] (\"/iploc/\" is added)",
     .kind = ValueKind::Endpoint,
     .wants = "http(s)://host[:port] such as http://127.0.0.1:8080",
     .store = [](Options& o, const OptionValue& v) { o.geolocationUrl = v.text; }},
    {.name = "--forced-law",
     .value = "L",
     .meaning = "the SDK core's forced law: GDPR, CCPA or DEFAULT (to try the popups)",
     .kind = ValueKind::Law,
     .wants = "GDPR, CCPA or DEFAULT",
     .store = [](Options& o, const OptionValue& v) { o.forcedLaw = v.law; }},
    {.name = "--analytics-collector",
     .value = "URL",
     .meaning = "where the analytics and attribution stand-ins post their records",
     .kind = ValueKind::Url,
     .wants = "an http or https URL",
     .store = [](Options& o, const OptionValue& v) { o.analyticsCollector = v.text; }},
};

bool ParseFloat(const std::string& text, double& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && std::isfinite(value);
}

bool ParseInteger(const std::string& text, int64_t& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

bool InRange(const CommandLineOption& option, double value) {
    const bool aboveMin = option.minExcluded ? value > option.min : value >= option.min;
    return aboveMin && value <= option.max;
}

// Reads the text as the option's kind wants it; false when it does not fit.
bool Read(const CommandLineOption& option, const std::string& text, OptionValue& value) {
    value.text = text;
    switch (option.kind) {
        case ValueKind::Number:
            return ParseFloat(text, value.number) && InRange(option, value.number);
        case ValueKind::WholeNumber:
            return ParseInteger(text, value.whole) &&
                   InRange(option, static_cast<double>(value.whole));
        case ValueKind::Size: {
            const size_t x = text.find('x');
            int64_t width = 0;
            int64_t height = 0;
            if (x == std::string::npos || !ParseInteger(text.substr(0, x), width) ||
                !ParseInteger(text.substr(x + 1), height) ||
                !InRange(option, static_cast<double>(width)) ||
                !InRange(option, static_cast<double>(height))) {
                return false;
            }
            value.width = static_cast<int>(width);
            value.height = static_cast<int>(height);
            return true;
        }
        case ValueKind::LogLevel:
            return engine::core::ParseLogLevel(text, value.level);
        case ValueKind::Endpoint:
            return framework::sdk::geolocation::IPGeolocationRequest::EndpointUrl(text)
                .has_value();
        case ValueKind::Url:
            return text.starts_with("http://") || text.starts_with("https://");
        case ValueKind::Law:
            for (const auto& [law, name] :
                 engine::serial::EnumNames<framework::sdk::bundle::LawBehaviour>::values) {
                if (name == text) {
                    value.law = law;
                    return true;
                }
            }
            return false;
        case ValueKind::None:
        case ValueKind::Folder:
        case ValueKind::InputFile:
        case ValueKind::InputFolder:
        case ValueKind::OutputFile:
            return true;
    }
    return false;
}

// The files and folders a path option names, checked once every option is read.
bool CheckPath(const CommandLineOption& option, const std::string& path, std::string& error) {
    const std::string name(option.name);
    std::error_code ignored;
    switch (option.kind) {
        case ValueKind::InputFile:
            if (!fs::is_regular_file(path, ignored)) {
                error = name + ": no such file " + path;
                return false;
            }
            return true;
        case ValueKind::InputFolder:
            if (!fs::is_directory(path, ignored)) {
                error = name + ": no such folder " + path;
                return false;
            }
            return true;
        case ValueKind::OutputFile: {
            const fs::path parent = fs::path(path).parent_path();
            const fs::path folder = parent.empty() ? fs::path(".") : parent;
            if (fs::is_directory(path, ignored)) {
                error = name + ": " + path + " is a folder, not a file";
            } else if (!fs::is_directory(folder, ignored)) {
                error = name + ": no such folder " + folder.string();
            } else if (::access(folder.c_str(), W_OK | X_OK) != 0) {
                error = name + ": cannot write in " + folder.string();
            }
            return error.empty();
        }
        default:
            return true;
    }
}

const CommandLineOption* FindOption(std::string_view name) {
    for (const CommandLineOption& option : Table) {
        if (option.name == name || (!option.alias.empty() && option.alias == name)) {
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
    std::vector<std::pair<const CommandLineOption*, std::string>> given;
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
            const std::string& text = arguments[++i];
            if (!Read(*option, text, value)) {
                error = std::string(option->name) + " wants " + std::string(option->wants) +
                        ", not '" + text + "'";
                return std::nullopt;
            }
            given.emplace_back(option, text);
        }
        option->store(options, value);
    }
    for (const auto& [option, path] : given) {
        if (!CheckPath(*option, path, error)) {
            return std::nullopt;
        }
    }
    // Game time stands still at scale 0, so a limit in game time would never come.
    if (options.seconds && options.timeScale == 0.0f) {
        error = "--seconds never ends with --time-scale 0 (game time stands still); use --frames";
        return std::nullopt;
    }
    return options;
}

std::string Usage() {
    std::string usage =
        "Usage: depot [options]\n"
        "Runs the Depot game: a windowed game by default (1280x720, resizable), or headless\n"
        "for tests, demos and tools.\n\n";
    for (const CommandLineOption& option : OptionTable()) {
        std::string left = "  " + std::string(option.name);
        if (!option.value.empty()) {
            left += " " + std::string(option.value);
        }
        left.resize(std::max<size_t>(left.size() + 2, 22), ' ');
        usage += left + std::string(option.meaning) + "\n";
    }
    usage +=
        "Exit status: 0 on a normal end, 2 on bad arguments or unusable data, 3 when progress\n"
        "could not be saved.\n";
    return usage;
}

}  // namespace depot

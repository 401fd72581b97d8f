#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "framework/sdk/bundle/LawBehaviour.h"

namespace depot {

// Everything the depot executable can be told on its command line.
struct Options {
    bool help = false;
    bool headless = false;
    std::optional<float> fixedDt;
    std::optional<int64_t> frames;
    std::optional<double> seconds;
    float timeScale = 1.0f;
    std::string dataDir;
    std::string scene;
    std::string assets;
    std::optional<uint64_t> seed;
    int width = 1280;
    int height = 720;
    std::string input;
    std::string trace;
    std::string dumpState;
    std::string screenshot;
    std::string log;
    std::optional<engine::core::LogLevel> logLevel;
    std::string stats;
    bool cheats = false;
    // The SDK layer's settings for this run: the privacy-law endpoint (scheme://host[:port]),
    // the core's forced law and where the outside-service stand-ins post their records.
    std::string geolocationUrl;
    std::optional<framework::sdk::bundle::LawBehaviour> forcedLaw;
    std::string analyticsCollector;
};

// How an option's value is read and checked.
enum class ValueKind {
    None,         // a switch
    Number,       // a finite number from min to max (min itself excluded when minExcluded)
    WholeNumber,  // a whole number from min to max
    Size,         // WIDTHxHEIGHT, each from min to max
    LogLevel,     // info, warning or error
    Folder,       // a folder, made when missing
    InputFile,    // a file that exists
    InputFolder,  // a folder that exists
    OutputFile,   // a file the run writes: its folder exists and may be written in
    Endpoint,     // http(s)://host[:port], nothing after it
    Url,          // an http or https address
    Law,          // GDPR, CCPA or DEFAULT
};

// A value as read, before it is stored in the options.
struct OptionValue {
    double number = 0.0;
    int64_t whole = 0;
    int width = 0;
    int height = 0;
    engine::core::LogLevel level = engine::core::LogLevel::Info;
    framework::sdk::bundle::LawBehaviour law = framework::sdk::bundle::LawBehaviour::DEFAULT;
    std::string text;
};

// One row of the option table, which drives parsing, the range and file checks and --help.
// The README's table of options lists the same rows.
struct CommandLineOption {
    std::string_view name{};     // "--frames"
    std::string_view alias{};    // another spelling, or empty
    std::string_view value{};    // what follows the name in --help ("N"); empty for a switch
    std::string_view meaning{};  // the --help text
    ValueKind kind = ValueKind::None;
    double min = 0.0;
    double max = 0.0;
    bool minExcluded = false;
    // What a bad value is told the option wants ("a positive whole number").
    std::string_view wants{};
    void (*store)(Options& options, const OptionValue& value) = nullptr;
};

// Every option, in the order --help and the README list them.
const std::vector<CommandLineOption>& OptionTable();

// Parses the arguments (without the program name). On a bad argument it returns nothing and
// puts one line saying what is wrong into error. Files that must exist, and the folders of files
// the run writes, are checked here.
std::optional<Options> ParseCommandLine(const std::vector<std::string>& arguments,
                                        std::string& error);

// The usage text printed by --help.
std::string Usage();

}  // namespace depot

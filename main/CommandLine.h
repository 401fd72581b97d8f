#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/OptionTable.h"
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
    std::string profile;
    // The SDK layer's settings for this run: the privacy-law endpoint (scheme://host[:port]),
    // the core's forced law and where the outside-service stand-ins post their records.
    std::string geolocationUrl;
    std::optional<framework::sdk::bundle::LawBehaviour> forcedLaw;
    std::string analyticsCollector;
    // The screen-space render features (outline, foam, time of day); off for slow machines.
    bool renderFeatures = true;
    // The post pass that smooths the edges of the 3D image; off for slow machines.
    bool antialiasing = true;
};

// One row of the option table, which drives parsing, the range and file checks and --help.
// The README's table of options lists the same rows.
using CommandLineOption = engine::core::OptionRow<Options>;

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

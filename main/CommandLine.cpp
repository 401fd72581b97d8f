#include "main/CommandLine.h"

#include <charconv>
#include <cmath>
#include <filesystem>

#include "framework/sdk/geolocation/IPGeolocationRequest.h"

namespace depot {

namespace {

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

bool ParseSize(const std::string& text, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string::npos) {
        return false;
    }
    int64_t w = 0;
    int64_t h = 0;
    if (!ParseInteger(text.substr(0, x), w) || !ParseInteger(text.substr(x + 1), h)) {
        return false;
    }
    if (w < 1 || h < 1 || w > 16384 || h > 16384) {
        return false;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

}  // namespace

std::optional<Options> ParseCommandLine(const std::vector<std::string>& arguments,
                                        std::string& error) {
    Options options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= arguments.size()) {
                error = option + " needs a value";
                return false;
            }
            out = arguments[++i];
            return true;
        };
        std::string text;
        if (option == "--help" || option == "-h") {
            options.help = true;
        } else if (option == "--headless") {
            options.headless = true;
        } else if (option == "--fixed-dt") {
            double seconds = 0;
            if (!value(text))
                return std::nullopt;
            if (!ParseFloat(text, seconds) || seconds <= 0 || seconds > 1) {
                error = "--fixed-dt wants seconds between 0 and 1, not '" + text + "'";
                return std::nullopt;
            }
            options.fixedDt = static_cast<float>(seconds);
        } else if (option == "--frames") {
            int64_t frames = 0;
            if (!value(text))
                return std::nullopt;
            if (!ParseInteger(text, frames) || frames < 1) {
                error = "--frames wants a positive whole number, not '" + text + "'";
                return std::nullopt;
            }
            options.frames = frames;
        } else if (option == "--seconds") {
            double seconds = 0;
            if (!value(text))
                return std::nullopt;
            if (!ParseFloat(text, seconds) || seconds <= 0) {
                error = "--seconds wants a positive number, not '" + text + "'";
                return std::nullopt;
            }
            options.seconds = seconds;
        } else if (option == "--time-scale") {
            double scale = 0;
            if (!value(text))
                return std::nullopt;
            if (!ParseFloat(text, scale) || scale < 0 || scale > 100) {
                error = "--time-scale wants a number from 0 to 100, not '" + text + "'";
                return std::nullopt;
            }
            options.timeScale = static_cast<float>(scale);
        } else if (option == "--seed") {
            int64_t seed = 0;
            if (!value(text))
                return std::nullopt;
            if (!ParseInteger(text, seed) || seed < 0) {
                error = "--seed wants a whole number of zero or more, not '" + text + "'";
                return std::nullopt;
            }
            options.seed = static_cast<uint64_t>(seed);
        } else if (option == "--size") {
            if (!value(text))
                return std::nullopt;
            if (!ParseSize(text, options.width, options.height)) {
                error = "--size wants WIDTHxHEIGHT such as 1280x720, not '" + text + "'";
                return std::nullopt;
            }
        } else if (option == "--log-level") {
            engine::core::LogLevel level = engine::core::LogLevel::Info;
            if (!value(text))
                return std::nullopt;
            if (!engine::core::ParseLogLevel(text, level)) {
                error = "--log-level wants info, warning or error, not '" + text + "'";
                return std::nullopt;
            }
            options.logLevel = level;
        } else if (option == "--data-dir") {
            if (!value(options.dataDir))
                return std::nullopt;
        } else if (option == "--scene") {
            if (!value(options.scene))
                return std::nullopt;
        } else if (option == "--assets") {
            if (!value(options.assets))
                return std::nullopt;
        } else if (option == "--input") {
            if (!value(options.input))
                return std::nullopt;
        } else if (option == "--trace") {
            if (!value(options.trace))
                return std::nullopt;
        } else if (option == "--dump-state") {
            if (!value(options.dumpState))
                return std::nullopt;
        } else if (option == "--screenshot") {
            if (!value(options.screenshot))
                return std::nullopt;
        } else if (option == "--log") {
            if (!value(options.log))
                return std::nullopt;
        } else if (option == "--stats") {
            if (!value(options.stats))
                return std::nullopt;
        } else if (option == "--geolocation-url") {
            if (!value(text))
                return std::nullopt;
            if (!framework::sdk::geolocation::IPGeolocationRequest::EndpointUrl(text)) {
                error = "--geolocation-url wants http(s)://host[:port] such as "
                        "http://127.0.0.1:8080, not '" + text + "'";
                return std::nullopt;
            }
            options.geolocationUrl = text;
        } else if (option == "--forced-law") {
            if (!value(text))
                return std::nullopt;
            options.forcedLaw.reset();
            for (const auto& [law, name] :
                 engine::serial::EnumNames<framework::sdk::bundle::LawBehaviour>::values) {
                if (name == text) {
                    options.forcedLaw = law;
                }
            }
            if (!options.forcedLaw) {
                error = "--forced-law wants GDPR, CCPA or DEFAULT, not '" + text + "'";
                return std::nullopt;
            }
        } else if (option == "--analytics-collector") {
            if (!value(text))
                return std::nullopt;
            if (!text.starts_with("http://") && !text.starts_with("https://")) {
                error = "--analytics-collector wants an http or https URL, not '" + text + "'";
                return std::nullopt;
            }
            options.analyticsCollector = text;
        } else {
            error = "unknown option '" + option + "' (see --help)";
            return std::nullopt;
        }
    }

    namespace fs = std::filesystem;
    std::error_code ignored;
    if (!options.scene.empty() && !fs::is_regular_file(options.scene, ignored)) {
        error = "--scene: no such file " + options.scene;
        return std::nullopt;
    }
    if (!options.input.empty() && !fs::is_regular_file(options.input, ignored)) {
        error = "--input: no such file " + options.input;
        return std::nullopt;
    }
    if (!options.assets.empty() && !fs::is_directory(options.assets, ignored)) {
        error = "--assets: no such folder " + options.assets;
        return std::nullopt;
    }
    return options;
}

const char* Usage() {
    return R"(Usage: depot [options]
Runs the Depot game: a windowed game by default, or headless for tests, demos and tools.

  --headless          no window; renders offscreen only when a screenshot is asked
  --fixed-dt S        each frame advances game time by S seconds (headless default 1/60)
  --frames N          end after N frames, as a normal quit
  --seconds T         end after T seconds of game time, as a normal quit
  --time-scale X      game time scale
  --data-dir DIR      the persistent-data folder (saves, preferences, consent file)
  --scene FILE        start in this scene file instead of build index 0
  --assets DIR        the authored data root (found from the executable by default)
  --seed N            seeds every random choice
  --size WxH          screen size (default 1280x720)
  --input FILE        scripted input, JSON lines {"t": seconds, "type": ...}
  --trace FILE        JSON lines of events, each with "t" and "event"
  --dump-state FILE   JSON of the game's state at exit
  --screenshot FILE   PNG of the last frame
  --log FILE          where the log goes
  --log-level L       info, warning or error
  --stats FILE        JSON at exit: frames, first frame and frame times, peak memory
  --geolocation-url URL    the privacy-law endpoint, http(s)://host[:port] ("/iploc/" is added)
  --forced-law L           the SDK core's forced law: GDPR, CCPA or DEFAULT
  --analytics-collector URL  where the analytics and attribution stand-ins post their records
  --help              this text
Exit status: 0 on a normal end, 2 on bad arguments or unusable data.
)";
}

}  // namespace depot

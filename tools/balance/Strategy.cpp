/*
 * Reads the player's strategy from its command-line name and, for a build order, loads the steps
 * from a file. Parse checks only what the text itself can show: the shape of a line and a level of
 * at least 1. Whether a facility exists and reaches that level depends on the definitions, so
 * Check tests it separately, using the line number stored in the step for its message.
 */
#include "tools/balance/Strategy.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace tools::balance {

namespace {

// The words of a line, without a comment.
std::vector<std::string> Words(const std::string& line) {
    // With no '#' find gives npos, and substr then takes the whole line.
    std::istringstream stream(line.substr(0, line.find('#')));
    std::vector<std::string> words;
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    return words;
}

}  // namespace

std::optional<Strategy> Strategy::Parse(std::string_view text, std::string& error) {
    Strategy strategy;
    if (text == "cheapest") {
        // The kind starts out as Cheapest, so nothing has to be set.
        return strategy;
    }
    if (text == "payback") {
        strategy._kind = Kind::Payback;
        return strategy;
    }
    if (text == "module") {
        strategy._kind = Kind::Module;
        return strategy;
    }
    if (!text.starts_with("order:")) {
        error = "'" + std::string(text) + "' is not cheapest, payback, order:FILE or module";
        return std::nullopt;
    }
    strategy._kind = Kind::Order;
    strategy._file = std::string(text.substr(6));
    std::ifstream file(strategy._file);
    if (!file) {
        error = "cannot read the build order " + strategy._file;
        return std::nullopt;
    }
    int number = 0;
    for (std::string line; std::getline(file, line);) {
        // Counted before blank and comment lines are skipped, so messages give the line an editor
        // shows.
        ++number;
        const std::vector<std::string> words = Words(line);
        if (words.empty()) {
            continue;
        }
        Step step{words[0], 0, number};
        if (words.size() > 2) {
            error = strategy._file + ":" + std::to_string(number) +
                    ": a step is a facility and, if wanted, the level to reach";
            return std::nullopt;
        }
        if (words.size() == 2) {
            const std::string& level = words[1];
            const auto [end, failure] =
                std::from_chars(level.data(), level.data() + level.size(), step.level);
            // The end test refuses a number with a tail, such as "5x". A written 0 is refused too,
            // as level 0 already stands for a step without a level.
            if (failure != std::errc() || end != level.data() + level.size() || step.level < 1) {
                error = strategy._file + ":" + std::to_string(number) + ": '" + level +
                        "' is not a level (a whole number from 1)";
                return std::nullopt;
            }
        }
        strategy._steps.push_back(step);
    }
    if (strategy._steps.empty()) {
        error = "the build order " + strategy._file + " has no steps";
        return std::nullopt;
    }
    return strategy;
}

std::string Strategy::Check(const FacilitySet& facilities) const {
    // Stops at the first bad step. Without a build order the list is empty, and the result is the
    // empty text for no error.
    for (const Step& step : _steps) {
        const std::string where = _file + ":" + std::to_string(step.line) + ": ";
        const auto found = facilities.Find(step.facility);
        if (!found) {
            return where + "no facility " + step.facility + " in " + facilities.Folder().string();
        }
        const int maxLevel = facilities.At(*found)->MaxLevel;
        if (step.level > maxLevel) {
            return where + step.facility + " goes up to level " + std::to_string(maxLevel) +
                   ", not " + std::to_string(step.level);
        }
    }
    return {};
}

std::string Strategy::Describe() const {
    switch (_kind) {
        case Kind::Cheapest:
            return "cheapest";
        case Kind::Payback:
            return "payback";
        case Kind::Module:
            return "module";
        case Kind::Order:
            return "order:" + _file;
    }
    return {};
}

}  // namespace tools::balance

/*
 * Turns a typed pattern into pairs of play and away times and looks up the pair for a session
 * number. Parsing cuts the text at commas, reads a time unit by unit and insists on full pairs, so
 * the lookups can wrap around the list. An empty list stands for continuous play, which the
 * lookups and the description test first. Return uses none of the pattern: it moves the economy's
 * clock, launches the game again and has the missed ticks paid, in that order.
 */
#include "tools/balance/Sessions.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "game/windows/MoneyCounterUIMediator.h"
#include "tools/balance/Format.h"

namespace tools::balance {

namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

// "1h30m" -> 5400; false for a text that is not numbers with units, or a zero time.
bool ParseDuration(std::string_view text, double& total) {
    total = 0.0;
    if (text.empty()) {
        return false;
    }
    while (!text.empty()) {
        double amount = 0.0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), amount);
        // The end test comes before the unit is read, since a bare number leaves nothing to read
        // there. The negated comparison also refuses NaN.
        if (error != std::errc() || end == text.data() + text.size() || !(amount >= 0.0)) {
            return false;
        }
        const char unit = *end;
        const double seconds = unit == 's'   ? 1.0
                               : unit == 'm' ? 60.0
                               : unit == 'h' ? 3600.0
                               : unit == 'd' ? 86400.0
                                             : 0.0;
        if (seconds == 0.0) {
            return false;
        }
        // For "1h30m" the first pass adds 3600 and leaves "30m", the second adds 1800.
        total += amount * seconds;
        text.remove_prefix(static_cast<std::size_t>(end - text.data()) + 1);
    }
    // Infinity passes the sign test above and is refused here, as is a sum that overflows.
    return total > 0.0 && std::isfinite(total);
}

}  // namespace

Sessions Sessions::Continuous() {
    return Sessions();
}

std::optional<Sessions> Sessions::Parse(std::string_view text, std::string& error) {
    if (Trim(text) == "continuous") {
        return Continuous();
    }
    Sessions sessions;
    bool wantPlay = true;
    while (true) {
        const std::size_t comma = text.find(',');
        const std::string_view item = Trim(text.substr(0, comma));
        const std::size_t space = item.find(' ');
        const std::string_view word = item.substr(0, space);
        double seconds = 0.0;
        // Without a space the second half is skipped, so space + 1 does not wrap round to 0.
        const bool timed =
            space != std::string_view::npos && ParseDuration(Trim(item.substr(space + 1)), seconds);
        if ((word != "play" && word != "away") || !timed) {
            error = "'" + std::string(item) +
                    "' is not 'play TIME' or 'away TIME' (a time such as 45s, 10m, 1h30m, 2d)";
            return std::nullopt;
        }
        if ((word == "play") != wantPlay) {
            error = "'" + std::string(item) + "': play and away times take turns, starting with play";
            return std::nullopt;
        }
        if (wantPlay) {
            sessions._parts.push_back({seconds, 0.0});
        } else {
            // The turn check has made sure that a play part is there to complete.
            sessions._parts.back().away = seconds;
        }
        wantPlay = !wantPlay;
        if (comma == std::string_view::npos) {
            break;
        }
        text.remove_prefix(comma + 1);
    }
    if (!wantPlay) {
        error = "the pattern repeats, so it ends with an away time";
        return std::nullopt;
    }
    return sessions;
}

// With two parts, session 3 gives 3 % 2 = 1, the second part. The continuous case goes first
// because an empty list would mean a modulo by zero.
double Sessions::PlaySeconds(std::size_t session) const {
    return IsContinuous() ? std::numeric_limits<double>::infinity()
                          : _parts[session % _parts.size()].play;
}

double Sessions::AwaySeconds(std::size_t session) const {
    return IsContinuous() ? 0.0 : _parts[session % _parts.size()].away;
}

std::string Sessions::Describe() const {
    if (IsContinuous()) {
        return "continuous play";
    }
    std::string text;
    for (const Part& part : _parts) {
        text += (text.empty() ? "" : ", ") + std::string("play ") + Format::Duration(part.play) +
                ", away " + Format::Duration(part.away);
    }
    return text;
}

game::facilities::OfflineIncome::Payment Sessions::Return(
    Economy& economy,
    const std::vector<std::shared_ptr<const game::facilities::FacilityScriptable>>& paying,
    double away) const {
    // The economy's time must still be that of the quit, as the time away is added to it.
    economy.SetTime(economy.Time() + away);
    economy.Launch();
    return game::facilities::OfflineIncome::Pay(economy.GameData(), economy.Balance(), paying,
                                                game::windows::MoneyCounterUIMediator::IncomePeriod);
}

}  // namespace tools::balance

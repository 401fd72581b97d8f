/*
 * Plays a fixed set of runs once, in the constructor, and turns them into the text and the chart
 * of a note. Part renders one named section from the stored runs, and Fill copies the prose
 * through while replacing what stands between each pair of markers with that section. Nothing is
 * played again later, so the sections and the chart agree with each other. The facility set is
 * kept by reference and must outlive the note.
 */
#include "tools/balance/BalanceNote.h"

#include "tools/balance/BalanceSimulation.h"
#include "tools/balance/Chart.h"
#include "tools/balance/Format.h"
#include "tools/balance/Report.h"

namespace tools::balance {

namespace {

// A marker is one of these prefixes, the name of the part and End. The slash in Close keeps a
// search for Open from stopping at a closing marker.
constexpr std::string_view Open = "<!-- depot_balance:";
constexpr std::string_view Close = "<!-- /depot_balance:";
constexpr std::string_view End = " -->";

// The result is dereferenced unchecked, so the name must be one that Strategy::Parse accepts; the
// callers pass literals.
Strategy Named(std::string_view name) {
    std::string ignored;
    return *Strategy::Parse(name, ignored);
}

}  // namespace

BalanceNote::BalanceNote(const FacilitySet& facilities) : _facilities(facilities) {
    auto play = [&](std::string_view strategy, const Sessions& sessions, double hours) {
        // The values are given by position, so they depend on the field order in Settings. The
        // seed is fixed at 0 to keep the figures the same from one run to the next.
        BalanceSimulation::Settings settings{Named(strategy), sessions, hours * 3600.0, 0};
        RunRecord record = BalanceSimulation(facilities, settings).Run();
        Summary summary = Summary::Of(record, StallSeconds);
        return Run{std::move(record), std::move(summary)};
    };
    _pace = play("cheapest", Sessions::Continuous(), Hours);
    for (const char* strategy : {"cheapest", "payback", "module"}) {
        _strategies.push_back(play(strategy, Sessions::Continuous(), Hours));
    }
    std::string ignored;
    _returning = play("cheapest", *Sessions::Parse(ReturningPattern, ignored), ReturningHours);
}

std::optional<std::string> BalanceNote::Part(std::string_view name) const {
    if (name == "numbers") {
        return Report::FacilityTable(_facilities, _pace.record);
    }
    if (name == "pace") {
        return Report::SummaryList(_pace.record, _pace.summary, StallSeconds);
    }
    if (name == "strategies") {
        std::string text =
            "| strategy | first half hour | longest wait | stalls | everything bought | "
            "everything at its maximum | dead end |\n|---|---:|---:|---:|---:|---:|---:|\n";
        for (const Run& run : _strategies) {
            const Summary& s = run.summary;
            // front() needs at least one half hour in the summary. The waits and moments that may
            // not exist get a dash or a word instead.
            text += "| " + run.record.strategy + " | " + std::to_string(s.perHalfHour.front()) +
                    " | " + (s.longestWait ? Format::Time(s.longestWait->seconds) : "—") + " | " +
                    std::to_string(s.stalls.size()) + " | " + Report::When(s.boughtEverything) + " | " +
                    Report::When(s.maxedEverything) + " | " +
                    (s.deadEnd ? Format::Time(*s.deadEnd) : "none") + " |\n";
        }
        return text;
    }
    if (name == "returning") {
        return Report::SummaryList(_returning.record, _returning.summary, StallSeconds);
    }
    return std::nullopt;
}

std::optional<std::string> BalanceNote::Fill(std::string_view note, std::string& error) const {
    std::string filled;
    std::size_t at = 0;
    while (true) {
        const std::size_t open = note.find(Open, at);
        if (open == std::string_view::npos) {
            break;
        }
        const std::size_t nameStart = open + Open.size();
        const std::size_t nameEnd = note.find(End, nameStart);
        if (nameEnd == std::string_view::npos) {
            error = "a marker " + std::string(Open) + " is not closed with" + std::string(End);
            return std::nullopt;
        }
        const std::string name(note.substr(nameStart, nameEnd - nameStart));
        const auto part = Part(name);
        if (!part) {
            error = "no part named '" + name + "' (numbers, pace, strategies, returning)";
            return std::nullopt;
        }
        const std::string close = std::string(Close) + name + std::string(End);
        // The closing marker must carry the same name. The text between the two is dropped, with
        // any other marker in it.
        const std::size_t closeAt = note.find(close, nameEnd);
        if (closeAt == std::string_view::npos) {
            error = "the part '" + name + "' has no closing " + close;
            return std::nullopt;
        }
        // The opening marker is copied along with the prose before it, so a filled note can be
        // filled again.
        filled += note.substr(at, nameEnd + End.size() - at);
        // Blank lines around the part keep its tables and lists apart from the markers.
        filled += "\n\n" + *part + "\n" + close;
        at = closeAt + close.size();
    }
    // The prose after the last part, or the whole note when it has no markers.
    filled += note.substr(at);
    return filled;
}

bool BalanceNote::WriteChart(const std::filesystem::path& file, std::string& error) const {
    return Chart::Write(file, {{&_pace.record, &_pace.summary}}, StallSeconds, error);
}

}  // namespace tools::balance

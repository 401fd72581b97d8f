// depot_balance: plays new games of Depot on the game's own economy code and definitions with a
// simulated player, and reports their pace (see --help and the README).

#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DataError.h"
#include "engine/core/FileIO.h"
#include "engine/core/Log.h"
#include "tools/balance/BalanceNote.h"
#include "tools/balance/BalanceSimulation.h"
#include "tools/balance/Chart.h"
#include "tools/balance/CommandLine.h"
#include "tools/balance/GameAssets.h"
#include "tools/balance/Report.h"
#include "tools/balance/TableFile.h"

namespace {

namespace fs = std::filesystem;
using namespace tools::balance;

// Errors go to stderr, apart from the report on stdout. Returning the exit status lets callers
// write return Fail(...).
int Fail(const std::string& line) {
    std::fprintf(stderr, "depot_balance: %s\n", line.c_str());
    return 2;
}

// The definitions of a folder named on the command line, with what the designer should know.
FacilitySet LoadFolder(const GameAssets& assets, const std::string& option,
                       const std::string& folder) {
    // The root may be the named folder itself or one found inside it. Failure is thrown, not
    // returned, and main turns it into a message and status 2.
    const auto root = FacilitySet::FindResourceRoot(folder);
    if (!root) {
        throw engine::core::DataError(option + ": " + folder +
                                      " is not a Facilities folder, nor does it hold one "
                                      "(directly, or in Resources/)");
    }
    return assets.Load(*root);
}

// Sent to stderr so that notes do not end up in a report piped from stdout.
void PrintNotes(const FacilitySet& facilities) {
    for (const std::string& note : facilities.Notes()) {
        std::fprintf(stderr, "depot_balance: note: %s\n", note.c_str());
    }
}

// Fills in the note's text from the definitions and writes its chart beside it. The new text is
// made in memory first, so a note that cannot be read or filled is left untouched.
int WriteNote(const FacilitySet& facilities, const fs::path& file) {
    std::string text;
    std::string error;
    if (!engine::core::ReadFile(file.string(), BalanceNote::MaxFileBytes, text, error)) {
        return Fail("--note: " + file.string() + ": " + error);
    }
    const BalanceNote note(facilities);
    const auto filled = note.Fill(text, error);
    if (!filled) {
        return Fail("--note: " + file.string() + ": " + error);
    }
    // replace_extension changes its object, hence the copy: pace.md gives pace, from which
    // Chart::Files derives the two picture paths.
    const fs::path chart = fs::path(file).replace_extension();
    // The chart is written only once the note has been; if the chart then fails, the note already
    // has its new text.
    if (!engine::core::WriteFileAtomically(file.string(), *filled, error) ||
        !note.WriteChart(chart, error)) {
        return Fail("--note: " + error);
    }
    const auto [png, svg] = Chart::Files(chart);
    std::printf("wrote %s, %s and %s\n", file.string().c_str(), png.string().c_str(),
                svg.string().c_str());
    return 0;
}

int RunSweep(const Options& options, const FacilitySet& facilities,
          const BalanceSimulation::Settings& settings) {
    // Checked before any run, so a wrong facility or field ends the sweep at once.
    const std::string problem = options.vary->Check(facilities);
    if (!problem.empty()) {
        return Fail(problem);
    }
    // The thread count is left at its default of 0, which uses all cores.
    const auto results = options.vary->Run(facilities, settings, options.stallSeconds);
    std::printf("# %s over %s: %s, %s\n\n%s", options.vary->Describe().c_str(),
                facilities.Folder().string().c_str(), settings.strategy.Describe().c_str(),
                settings.sessions.Describe().c_str(),
                Report::SweepTable(*options.vary, results).c_str());
    std::string error;
    // Comes after the table is printed, so a failed write still leaves the results on stdout.
    if (!options.out.empty() &&
        !TableFile::Write(options.out, TableFile::SweepRows(*options.vary, results), error)) {
        return Fail("--out: " + error);
    }
    return 0;
}

// Prints one run as a Markdown section headed by its folder; with --compare it is called once for
// each set, giving both the same layout.
void PrintRun(const FacilitySet& facilities, const RunRecord& record, const Summary& summary,
              double stallSeconds) {
    std::printf("# %s\n\n## Facilities\n\n%s\n## Purchases\n\n%s\n## Summary\n\n%s\n",
                record.folder.c_str(), Report::FacilityTable(facilities, record).c_str(),
                Report::Purchases(record).c_str(),
                Report::SummaryList(record, summary, stallSeconds).c_str());
}

// Plays one run, or two with --compare, then prints the reports and writes the files asked for.
// The result is the exit status: 0 for a finished run, 1 when it hit a dead end, 2 for an error.
int Play(const Options& options, const GameAssets& assets, const FacilitySet& facilities,
         const BalanceSimulation::Settings& settings) {
    std::optional<FacilitySet> other;
    if (!options.compare.empty()) {
        // Loaded and checked before the first run, so a bad folder fails before any report is
        // printed. The strategy needs its own check here because main tests it against the first
        // set only.
        other = LoadFolder(assets, "--compare", options.compare);
        PrintNotes(*other);
        const std::string problem = settings.strategy.Check(*other);
        if (!problem.empty()) {
            return Fail("--strategy: " + problem);
        }
    }
    const RunRecord record = BalanceSimulation(facilities, settings).Run();
    const Summary summary = Summary::Of(record, options.stallSeconds);
    PrintRun(facilities, record, summary, options.stallSeconds);
    std::vector<const RunRecord*> records = {&record};
    std::vector<Chart::Series> series = {{&record, &summary}};
    // Declared outside the block below because records and series keep pointers into them, which
    // must stay valid until the table and chart are written.
    std::optional<RunRecord> otherRecord;
    std::optional<Summary> otherSummary;
    if (other) {
        // The same settings, seed included, so the two runs differ only in their definitions.
        otherRecord = BalanceSimulation(*other, settings).Run();
        otherSummary = Summary::Of(*otherRecord, options.stallSeconds);
        PrintRun(*other, *otherRecord, *otherSummary, options.stallSeconds);
        std::printf("## Difference\n\n%s",
                    Report::Comparison(record, summary, *otherRecord, *otherSummary).c_str());
        records.push_back(&*otherRecord);
        series.push_back({&*otherRecord, &*otherSummary});
    }
    std::string error;
    if (!options.out.empty() && !TableFile::Write(options.out, TableFile::TickRows(records), error)) {
        return Fail("--out: " + error);
    }
    if (!options.chart.empty() &&
        !Chart::Write(options.chart, series, options.stallSeconds, error)) {
        return Fail("--chart: " + error);
    }
    // Only the first run decides the status; a dead end in the compared set does not change it.
    return record.deadEnd ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    // Skips argv[0], the program's own name.
    const auto options = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        return Fail(error);
    }
    if (options->help) {
        std::printf("%s", Usage().c_str());
        return 0;
    }
    engine::core::StderrLogSink log;
    // The log is given the address of a local, so the sink has to be removed before main returns.
    // That is why the code below sets status instead of returning early, and why exceptions are
    // caught.
    engine::core::Log::AddSink(&log);
    int status = 2;
    try {
        // The assets path built into the program serves when none is given on the command line.
        const GameAssets assets(options->assets.empty() ? fs::path(DEPOT_SOURCE_ASSETS)
                                                        : fs::path(options->assets));
        const FacilitySet facilities = options->facilities.empty()
                                           ? assets.Load()
                                           : LoadFolder(assets, "--facilities", options->facilities);
        PrintNotes(facilities);
        // Hours become seconds: 2.5 gives 9000.
        const BalanceSimulation::Settings settings{options->strategy, options->sessions,
                                                   options->hours * 3600.0, options->seed};
        const std::string problem = settings.strategy.Check(facilities);
        // The modes are tried in this order: a note wins over a sweep, and a sweep over a plain
        // run. The note comes before the strategy check because it takes no settings, so a
        // strategy that does not fit the definitions does not stop it.
        if (!options->note.empty()) {
            status = WriteNote(facilities, options->note);
        } else if (!problem.empty()) {
            status = Fail("--strategy: " + problem);
        } else if (options->vary) {
            status = RunSweep(*options, facilities, settings);
        } else {
            status = Play(*options, assets, facilities, settings);
        }
    } catch (const std::exception& failure) {
        // Failures thrown while loading or running end here as a single line and status 2, and the
        // sink is still removed below.
        status = Fail(failure.what());
    }
    engine::core::Log::RemoveSink(&log);
    return status;
}

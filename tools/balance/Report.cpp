/*
 * Writes a run, the comparison of two runs and a sweep as Markdown text, with tables built from
 * Header and Row. Numbers come from the RunRecord and the Summary, and FacilityTable also asks the
 * game's own model for incomes and prices at given levels. Nothing is stored between calls. A
 * Summary must belong to the record it is passed with, because its waits point into that record's
 * purchases by index.
 */
#include "tools/balance/Report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

#include "game/facilities/FacilityModel.h"
#include "tools/balance/Format.h"

namespace tools::balance {

namespace {

// The game's own level data of a definition at a level: income and the next upgrade's price.
game::facilities::FacilityModel AtLevel(const FacilitySet::Definition& definition, int level) {
    // A fresh model for each query leaves the shared definition untouched and lets the tables ask
    // for levels the run never reached.
    game::facilities::FacilityModel model(definition, {}, {});
    model.CalculateCurrentData(level);
    return model;
}

std::string Row(const std::vector<std::string>& cells) {
    std::string line = "|";
    for (const std::string& cell : cells) {
        line += " " + cell + " |";
    }
    return line + "\n";
}

// The header and the alignment line; columns after the first `left` are right-aligned.
std::string Header(const std::vector<std::string>& cells, std::size_t left = 1) {
    // With the default, two cells give the rule "|---|---:|"; passing 0 for left right-aligns the
    // whole table.
    std::string rule = "|";
    for (std::size_t i = 0; i < cells.size(); ++i) {
        rule += i < left ? "---|" : "---:|";
    }
    return Row(cells) + rule + "\n";
}

// When the run first reached the level of the facility: "start", a time, or "—".
std::string Reached(const RunRecord& record, std::size_t facility, int level) {
    // The starting level is checked first because levels held from the start have no purchase in
    // the record.
    if (record.startLevels[facility] >= level) {
        return "start";
    }
    for (const RunRecord::Purchase& purchase : record.purchases) {
        // The first match is the earliest one as long as the purchases are in time order.
        if (purchase.facility == facility && purchase.level >= level) {
            return Format::Time(purchase.time);
        }
    }
    return "—";
}

// Whether the game was closed and started again: then play time and time part ways.
bool HasSessions(const RunRecord& record) {
    // A record without rows counts as a single sitting, which also keeps back() off an empty
    // vector.
    return !record.rows.empty() && record.rows.back().session > 0;
}

// The text has to be the size of the difference without a sign, since the sign is put in front
// here: going from 12 stalls to 9 gives "−3".
std::string Signed(double difference, std::string text) {
    return (difference > 0.0 ? "+" : difference < 0.0 ? "−" : "±") + text;
}

}  // namespace

std::string Report::When(const std::optional<Summary::Moment>& moment) {
    return moment ? Format::Time(moment->time) : "never";
}

std::string Report::Label(const RunRecord& record, const RunRecord::Purchase& purchase) {
    return record.names[purchase.facility] + " " + std::to_string(purchase.level);
}

std::string Report::FacilityTable(const FacilitySet& facilities, const RunRecord& record) {
    // In the order the run met them: the starting ones, then by the time of their purchase.
    std::vector<std::size_t> order(record.names.size());
    std::iota(order.begin(), order.end(), 0);
    // The sort key of a facility: -1 puts the starting ones before any purchase time, and 1e300
    // puts those never bought at the end.
    auto firstBought = [&](std::size_t facility) {
        if (record.startLevels[facility] >= 1) {
            return -1.0;
        }
        for (const RunRecord::Purchase& purchase : record.purchases) {
            if (purchase.facility == facility) {
                return purchase.time;
            }
        }
        return 1e300;
    };
    // Stability keeps facilities with equal keys, such as the starting ones, in the record's
    // order.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return firstBought(a) < firstBought(b);
    });

    std::string text = Header({"facility", "start", "max", "buy", "income lvl 1", "+ per level",
                               "lvl 5", "lvl 10", "upgrade 1→2", "last upgrade", "bought at",
                               "maxed at"});
    for (const std::size_t facility : order) {
        // The facilities passed in must include the ones the run played, since the lookup by
        // resource path is used without a fallback.
        const auto& definition = facilities.At(*facilities.Find(record.paths[facility]));
        const int max = definition->MaxLevel;
        // Levels above the maximum show a dash, so a facility with maximum 5 has an income at
        // level 5 and none at level 10.
        auto income = [&](int level) {
            return level <= max ? Format::Money(AtLevel(definition, level).currentIncome()) : "—";
        };
        // An upgrade's price is read at the level it starts from, so the last upgrade comes from
        // max - 1: with maximum 20 that is level 19. With maximum 2 both upgrade columns show the
        // same price, and with maximum 1 there is no upgrade to show.
        text += Row({record.names[facility], std::to_string(definition->CurrentLevel),
                     std::to_string(max), Format::Money(definition->BuyCost), income(1),
                     Format::Money(definition->PassiveEarnFactor), income(5), income(10),
                     max >= 2 ? Format::Money(AtLevel(definition, 1).currentUpgradeCost()) : "—",
                     max >= 2 ? Format::Money(AtLevel(definition, max - 1).currentUpgradeCost())
                              : "—",
                     Reached(record, facility, 1), Reached(record, facility, max)});
    }
    return text;
}

std::string Report::Purchases(const RunRecord& record) {
    // The same flag governs the heading and the cells below, which keeps the columns aligned.
    // Without a restart the play column would add nothing to the time.
    const bool sessions = HasSessions(record);
    std::vector<std::string> header = {"time"};
    if (sessions) {
        header.push_back("play");
    }
    for (const char* cell : {"wait", "facility", "level", "price", "income/tick after"}) {
        header.push_back(cell);
    }
    std::string text = Header(header, 0);
    double last = 0.0;
    for (const RunRecord::Purchase& purchase : record.purchases) {
        std::vector<std::string> cells = {Format::Time(purchase.time)};
        if (sessions) {
            cells.push_back(Format::Time(purchase.playTime));
        }
        // Waits are counted in play time, so hours with the game closed don't lengthen them. The
        // first wait runs from the start of play; purchases at play times 100 and 160 give a
        // second wait of "1:00".
        cells.push_back(Format::Time(purchase.playTime - last));
        cells.push_back(record.names[purchase.facility]);
        cells.push_back(std::to_string(purchase.level));
        cells.push_back(Format::Money(purchase.price));
        cells.push_back(Format::Money(purchase.incomePerTick));
        text += Row(cells);
        last = purchase.playTime;
    }
    return text;
}

// The list of facts comes first, then a table of stalls and one of returns, both left out when
// empty. stallSeconds is just printed: the stalls were already picked in the summary, so it must
// be the threshold used there.
std::string Report::SummaryList(const RunRecord& record, const Summary& summary,
                                double stallSeconds) {
    std::string text;
    text += "- strategy " + record.strategy + ", " + record.sessions + "\n";
    text += "- purchases: " + std::to_string(summary.purchases) + "\n";
    text += "- purchases per half hour of play:";
    for (const int count : summary.perHalfHour) {
        text += " " + std::to_string(count);
    }
    text += "\n";
    // Without a longest wait the line is dropped. A wait that no purchase ended ran until the run
    // did; otherwise endedBy is the index of the purchase that ended it.
    if (summary.longestWait) {
        const Summary::Wait& wait = *summary.longestWait;
        text += "- longest wait: " + Format::Time(wait.seconds) + " from " + Format::Time(wait.start) +
                (wait.endedBy ? " until " + Label(record, record.purchases[*wait.endedBy])
                              : std::string(" until the end")) +
                "\n";
    }
    text += "- everything bought: " + When(summary.boughtEverything) + "\n";
    text += "- everything at its maximum: " + When(summary.maxedEverything) + "\n";
    text += "- dead end: " +
            (summary.deadEnd ? "at " + Format::Time(*summary.deadEnd) +
                                   ", nothing the game allows can ever be afforded again"
                             : std::string("none")) +
            "\n";
    // A note means the player had no further purchase to make although the game would allow one,
    // which is a different ending from the dead end above.
    if (!record.playerNote.empty()) {
        text += "- the player stopped buying: " + record.playerNote + "\n";
    }
    // Play time is added when the run had sessions, as it equals the time otherwise. A record
    // without rows reports an income of 0.
    text += "- at the end (" + Format::Time(record.time) +
            (HasSessions(record) ? ", play " + Format::Time(record.playTime) : std::string()) +
            "): money " + Format::Money(record.money) + ", " +
            Format::Money(record.rows.empty() ? 0.0f : record.rows.back().incomePerTick) +
            " per tick\n";
    char threshold[32];
    // %g drops needless zeros, so a threshold of 300 prints as "300" and 2.5 as "2.5".
    std::snprintf(threshold, sizeof threshold, "%g", stallSeconds);
    text += "- stalls (waits over " + std::string(threshold) +
            " s of play): " + std::to_string(summary.stalls.size()) + "\n";
    if (!summary.stalls.empty()) {
        const bool sessions = HasSessions(record);
        // The blank line ends the list, so that Markdown reads what follows as a table. The play
        // column here and in the rows depends on the same flag.
        text += "\n" + Header(sessions ? std::vector<std::string>{"from", "play", "wait", "until"}
                                       : std::vector<std::string>{"from", "wait", "until"},
                              0);
        for (const Summary::Wait& stall : summary.stalls) {
            std::vector<std::string> cells = {Format::Time(stall.start)};
            if (sessions) {
                cells.push_back(Format::Time(stall.playStart));
            }
            cells.push_back(Format::Time(stall.seconds));
            cells.push_back(stall.endedBy ? Label(record, record.purchases[*stall.endedBy])
                                          : "the end");
            text += Row(cells);
        }
    }
    if (!summary.returns.empty()) {
        text += "\nReturns: as it starts again the game pays the income ticks missed while it "
                "was closed, at the income it had when it quit, for two hours away at most.\n\n";
        text += Header({"back at", "away", "paid for the time away", "money", "income/tick",
                        "bought at once", "first purchase after", "not paid beyond two hours"},
                       0);
        for (const Summary::Return& back : summary.returns) {
            // The time away is written as a span, such as "1h30m", while the moments use the clock
            // form. A dash means no purchase followed the return.
            text += Row({Format::Time(back.time), Format::Duration(back.away),
                         Format::Money(back.paid), Format::Money(back.money),
                         Format::Money(back.incomePerTick), std::to_string(back.boughtAtOnce),
                         back.firstPurchaseAfter ? Format::Time(*back.firstPurchaseAfter) : "—",
                         Format::Money(back.unpaid)});
        }
    }
    return text;
}

// Differences are b minus a, so a plus sign means the second run has more or takes longer. Whether
// that is better depends on the row.
std::string Report::Comparison(const RunRecord& a, const Summary& summaryA, const RunRecord& b,
                               const Summary& summaryB) {
    std::string text = Header({"", a.folder, b.folder, "difference"});
    // Counts and money share this row form, so a count of 1200 also appears as "1,200".
    auto count = [&](const std::string& name, double x, double y) {
        text += Row({name, Format::Money(x), Format::Money(y),
                     Signed(y - x, Format::Money(std::abs(y - x)))});
    };
    auto time = [&](const std::string& name, std::optional<double> x, std::optional<double> y,
                    const std::string& missing = "never") {
        // A difference needs both times: 200 and 260 give "+1:00", while a run that never got
        // there leaves a dash.
        const std::string difference =
            x && y ? Signed(*y - *x, Format::Time(std::abs(*y - *x))) : "—";
        text += Row({name, x ? Format::Time(*x) : missing, y ? Format::Time(*y) : missing,
                     difference});
    };
    // Reduces a moment to its time, so that moments, waits and dead ends can go through the same
    // time row.
    auto moment = [](const std::optional<Summary::Moment>& m) {
        return m ? std::optional<double>(m->time) : std::nullopt;
    };
    auto longest = [](const Summary& s) {
        return s.longestWait ? std::optional<double>(s.longestWait->seconds) : std::nullopt;
    };
    count("purchases", static_cast<double>(summaryA.purchases),
          static_cast<double>(summaryB.purchases));
    // Both summaries need at least one half-hour entry, even for a run without purchases, because
    // front() requires one.
    count("purchases in the first half hour", summaryA.perHalfHour.front(),
          summaryB.perHalfHour.front());
    time("longest wait", longest(summaryA), longest(summaryB));
    count("stalls", static_cast<double>(summaryA.stalls.size()),
          static_cast<double>(summaryB.stalls.size()));
    time("everything bought", moment(summaryA.boughtEverything),
         moment(summaryB.boughtEverything));
    time("everything at its maximum", moment(summaryA.maxedEverything),
         moment(summaryB.maxedEverything));
    // A missing dead end reads "none", since for this row absence is the good outcome.
    time("dead end", summaryA.deadEnd, summaryB.deadEnd, "none");
    count("money at the end", a.money, b.money);
    return text;
}

// One row per result, in the order given. The first column's heading is the sweep's description
// and its cells are the values tried.
std::string Report::SweepTable(const Sweep& sweep, const std::vector<Sweep::Result>& results) {
    std::string text = Header({sweep.Describe(), "purchases", "first half hour", "longest wait",
                               "stalls", "everything bought", "everything at its maximum",
                               "dead end", "money at the end"},
                              0);
    for (const Sweep::Result& result : results) {
        const Summary& s = result.summary;
        char value[32];
        std::snprintf(value, sizeof value, "%g", result.value);
        // The words for what didn't happen differ by column: a dash for no wait, "never" for a
        // goal not reached and "none" for no dead end. As in Comparison, perHalfHour must not be
        // empty.
        text += Row({value, std::to_string(s.purchases), std::to_string(s.perHalfHour.front()),
                     s.longestWait ? Format::Time(s.longestWait->seconds) : "—",
                     std::to_string(s.stalls.size()), When(s.boughtEverything),
                     When(s.maxedEverything), s.deadEnd ? Format::Time(*s.deadEnd) : "none",
                     Format::Money(result.money)});
    }
    return text;
}

}  // namespace tools::balance

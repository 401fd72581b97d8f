#pragma once

#include <string>

#include "tools/balance/FacilitySet.h"
#include "tools/balance/RunRecord.h"
#include "tools/balance/Summary.h"
#include "tools/balance/Sweep.h"

namespace tools::balance {

// The tool's texts, as Markdown: what it prints, and what the balance note is made of.
class Report {
public:
    // The definitions' figures from the game's level data, with when the run bought and maxed
    // each facility, in the order the run bought them.
    static std::string FacilityTable(const FacilitySet& facilities, const RunRecord& record);
    // Every purchase with its wait.
    static std::string Purchases(const RunRecord& record);
    // The summary as a list, with the stalls and the returns as tables.
    static std::string SummaryList(const RunRecord& record, const Summary& summary,
                                   double stallSeconds);
    // Two runs' figures side by side, with the difference.
    static std::string Comparison(const RunRecord& a, const Summary& summaryA,
                                  const RunRecord& b, const Summary& summaryB);

    // A sweep's rows: one value each.
    static std::string SweepTable(const Sweep& sweep, const std::vector<Sweep::Result>& results);

    // "3:20", or "never" when the moment did not come in the run.
    static std::string When(const std::optional<Summary::Moment>& moment);
    // The purchase as "RedBus 3".
    static std::string Label(const RunRecord& record, const RunRecord::Purchase& purchase);
};

}  // namespace tools::balance

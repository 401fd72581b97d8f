#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/balance/BalanceSimulation.h"
#include "tools/balance/FacilitySet.h"
#include "tools/balance/Summary.h"

namespace tools::balance {

// A sweep of one definition field over a range of values ("RedBus.BuyCost=500:1500:100"): one
// run for each value, spread over threads, each on its own copy of the definitions.
class Sweep {
public:
    // One value's run: its summary and where it ended (not its every tick, which a sweep of
    // thousands of values could not keep).
    struct Result {
        double value = 0.0;
        Summary summary;
        double time = 0.0;  // when the run ended
        float money = 0.0f;
        float incomePerTick = 0.0f;
    };

    static constexpr std::size_t MaxValues = 10000;

    // Nothing, with a message in error, for text that is not FACILITY.FIELD=FROM:TO:STEP with
    // FROM <= TO, a positive STEP and at most MaxValues values.
    static std::optional<Sweep> Parse(std::string_view text, std::string& error);
    // The facility and field checked against a set of definitions: an empty text when fine.
    std::string Check(const FacilitySet& facilities) const;

    // FROM, FROM + STEP, ... up to TO.
    std::vector<double> Values() const;
    // "RedBus.BuyCost".
    std::string Describe() const { return _facility + "." + _field; }

    // Runs every value with the same settings, on up to `threads` threads (all cores for 0);
    // results in value order.
    std::vector<Result> Run(const FacilitySet& facilities,
                            const BalanceSimulation::Settings& settings, double stallSeconds,
                            unsigned threads = 0) const;

private:
    std::string _facility;
    std::string _field;
    double _from = 0.0;
    double _to = 0.0;
    double _step = 0.0;
};

}  // namespace tools::balance

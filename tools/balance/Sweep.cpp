/*
 * Runs the same simulation once for each value of one facility field and gathers the results in
 * the order of the values. Parse takes the range apart and checks its numbers, Check then holds
 * the names and values against the definitions, and Run counts on both having passed. Check and
 * Run take their numbers from Values, so what was tested is what is run. Threads share out the
 * runs through an atomic counter.
 */
#include "tools/balance/Sweep.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <exception>
#include <thread>

namespace tools::balance {

namespace {

bool ParseNumber(std::string_view text, double& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number, so "5x" fails, and so do infinity and NaN, which from_chars
    // can read.
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

std::string Join(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) {
        text += (text.empty() ? "" : ", ") + word;
    }
    return text;
}

}  // namespace

std::optional<Sweep> Sweep::Parse(std::string_view text, std::string& error) {
    const std::size_t dot = text.find('.');
    const std::size_t equals = text.find('=');
    const std::size_t colon = text.find(':', equals);
    const std::size_t second = colon == std::string_view::npos ? colon : text.find(':', colon + 1);
    Sweep sweep;
    // The npos tests come first, as the lengths worked out below them hold only when all the marks
    // are there. A dot after the equals sign belongs to a number: "RedBus=1.5:2:1" names no field.
    if (dot == std::string_view::npos || equals == std::string_view::npos || dot > equals ||
        second == std::string_view::npos || dot == 0 || dot + 1 == equals ||
        !ParseNumber(text.substr(equals + 1, colon - equals - 1), sweep._from) ||
        !ParseNumber(text.substr(colon + 1, second - colon - 1), sweep._to) ||
        !ParseNumber(text.substr(second + 1), sweep._step)) {
        error = "'" + std::string(text) + "' is not FACILITY.FIELD=FROM:TO:STEP";
        return std::nullopt;
    }
    sweep._facility = std::string(text.substr(0, dot));
    sweep._field = std::string(text.substr(dot + 1, equals - dot - 1));
    if (!(sweep._step > 0.0) || sweep._from > sweep._to) {
        error = "'" + std::string(text) + "': FROM must not be above TO, and STEP must be positive";
        return std::nullopt;
    }
    // A quotient q gives floor(q) + 1 values, so one equal to MaxValues is already too many.
    if ((sweep._to - sweep._from) / sweep._step >= static_cast<double>(MaxValues)) {
        error = "'" + std::string(text) + "' makes more than " + std::to_string(MaxValues) +
                " values";
        return std::nullopt;
    }
    return sweep;
}

std::string Sweep::Check(const FacilitySet& facilities) const {
    const auto facility = facilities.Find(_facility);
    if (!facility) {
        return "--vary: no facility " + _facility + " in " + facilities.Folder().string();
    }
    const std::vector<std::string> fields = FacilitySet::NumericFields();
    if (std::find(fields.begin(), fields.end(), _field) == fields.end()) {
        return "--vary: " + _field + " is not one of " + Join(fields);
    }
    for (const double value : Values()) {
        if (!facilities.WithField(*facility, _field, value)) {
            char text[64];
            std::snprintf(text, sizeof text, "%g", value);
            return "--vary: " + _field + " takes whole numbers, not " + text;
        }
    }
    return {};
}

// 0 to 0.3 by 0.1 divides to just under 3, and floor alone would lose the last value; the added
// 1e-9 lifts it to 3, for 4 values with the start.
std::vector<double> Sweep::Values() const {
    // Each value from the start, so that steps such as 0.1 do not gather rounding errors.
    const auto count = static_cast<std::size_t>(std::floor((_to - _from) / _step + 1e-9)) + 1;
    std::vector<double> values;
    for (std::size_t i = 0; i < count; ++i) {
        values.push_back(_from + static_cast<double>(i) * _step);
    }
    return values;
}

std::vector<Sweep::Result> Sweep::Run(const FacilitySet& facilities,
                                      const BalanceSimulation::Settings& settings,
                                      double stallSeconds, unsigned threads) const {
    // Needs a sweep that passed Check with these same definitions: neither this optional nor those
    // from WithField are tested before use.
    const std::size_t facility = *facilities.Find(_facility);
    const std::vector<double> values = Values();
    std::vector<FacilitySet> variants;
    for (const double value : values) {
        variants.push_back(*facilities.WithField(facility, _field, value));
    }
    std::vector<Result> results(values.size());
    std::vector<std::exception_ptr> failures(values.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        // next++ hands an index to one thread only, and the result and failure slots exist
        // beforehand, so no two threads write to the same slot and no lock is needed.
        for (std::size_t i = next++; i < values.size(); i = next++) {
            try {
                const RunRecord record = BalanceSimulation(variants[i], settings).Run();
                results[i] = {values[i], Summary::Of(record, stallSeconds), record.time,
                              record.money,
                              record.rows.empty() ? 0.0f : record.rows.back().incomePerTick};
            } catch (...) {
                // An exception leaving a thread's function would end the program, so it is kept
                // for the caller.
                failures[i] = std::current_exception();
            }
        }
    };
    if (threads == 0) {
        // hardware_concurrency may give 0 when it cannot tell.
        threads = std::max(1u, std::thread::hardware_concurrency());
    }
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < std::min<std::size_t>(threads, values.size()); ++t) {
        pool.emplace_back(work);
    }
    for (std::thread& thread : pool) {
        thread.join();
    }
    // Read only after the joins. The failure of the lowest value is thrown, whichever came first
    // in time, and the results are dropped.
    for (const std::exception_ptr& failure : failures) {
        if (failure) {
            std::rethrow_exception(failure);
        }
    }
    return results;
}

}  // namespace tools::balance

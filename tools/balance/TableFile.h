#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/balance/RunRecord.h"
#include "tools/balance/Sweep.h"

namespace tools::balance {

// Rows written as CSV (a file ending in .csv) or JSON lines (.jsonl): the ticks of runs, or the
// rows of a sweep. In CSV a nested object's members become columns of their own (one per
// facility for the levels), and rows missing a column leave it empty.
class TableFile {
public:
    using Json = nlohmann::ordered_json;

    // Whether the file's extension names a format the tool writes.
    static bool IsSupported(const std::filesystem::path& file);

    // One row for each session start and each income tick of each run, with the run's folder.
    static std::vector<Json> TickRows(const std::vector<const RunRecord*>& records);
    // One row for each value of a sweep.
    static std::vector<Json> SweepRows(const Sweep& sweep, const std::vector<Sweep::Result>& results);

    // The rows in the file's format.
    static std::string Text(const std::filesystem::path& file, const std::vector<Json>& rows);
    // Replaces the file with the rows; false, with the reason, when it cannot be written (an
    // old file then stays as it was).
    static bool Write(const std::filesystem::path& file, const std::vector<Json>& rows,
                      std::string& error);
};

}  // namespace tools::balance

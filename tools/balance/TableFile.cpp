/*
 * Turns run records and sweep results into ordered JSON rows, then prints rows as CSV or JSON
 * lines. TickRows and SweepRows build the rows, Text picks the format from the file's extension,
 * and Write passes the finished text on to be written atomically. The order in which a row's keys
 * are set matters, because it becomes the column order in CSV. Nothing is kept between calls.
 */
#include "tools/balance/TableFile.h"

#include <charconv>
#include <unordered_map>

#include "engine/core/FileIO.h"

namespace tools::balance {

namespace {

using Json = TableFile::Json;

// A float as the number its shortest text says, so that 1.15f is written 1.15.
Json Number(float value) {
    char text[32];
    // to_chars writes no terminating zero, so its end pointer bounds the parse. Widening the float
    // directly would carry its binary error along and print 1.15f as roughly 1.14999998.
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    double shortest = 0.0;
    std::from_chars(text, end, shortest);
    return shortest;
}

// A missing value becomes a JSON null, which stays null in JSON lines and turns into an empty cell
// in CSV.
Json Optional(const std::optional<double>& value) {
    return value ? Json(*value) : Json(nullptr);
}

// A CSV cell: quoted when it holds a comma, a quote or a line break.
std::string Cell(const Json& value) {
    if (value.is_null()) {
        return "";
    }
    // dump() would put JSON quotes and escapes around a string, so strings are taken raw and only
    // other values are dumped.
    std::string text = value.is_string() ? value.get<std::string>() : value.dump();
    if (text.find_first_of(",\"\n") != std::string::npos) {
        std::string quoted = "\"";
        for (const char c : text) {
            // A quote inside a quoted cell is doubled: a "b", c becomes "a ""b"", c".
            quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
        }
        return quoted + "\"";
    }
    return text;
}

// A row's members, nested objects flattened into their own members.
std::vector<std::pair<std::string, Json>> Flat(const Json& row) {
    // Only one level is opened; an object inside a nested object stays a single value. The outer
    // key is dropped, so a level's column bears just the facility's name.
    std::vector<std::pair<std::string, Json>> cells;
    for (const auto& [key, value] : row.items()) {
        if (value.is_object()) {
            for (const auto& [inner, innerValue] : value.items()) {
                cells.emplace_back(inner, innerValue);
            }
        } else {
            cells.emplace_back(key, value);
        }
    }
    return cells;
}

// Works in two passes, since a later row may bring new columns: the first collects every name in
// order of appearance, the second places cells by it. Rows with a, b and then a, c give the header
// a,b,c and a second row like 1,,3.
std::string Csv(const std::vector<Json>& rows) {
    std::vector<std::string> columns;
    std::unordered_map<std::string, std::size_t> positions;
    for (const Json& row : rows) {
        for (const auto& [name, value] : Flat(row)) {
            // columns.size() is the index the name would get if new; for a known name emplace
            // changes nothing, so its first position stands.
            if (positions.emplace(name, columns.size()).second) {
                columns.push_back(name);
            }
        }
    }
    std::string text;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        text += (i > 0 ? "," : "") + Cell(columns[i]);
    }
    text += "\n";
    for (const Json& row : rows) {
        std::vector<std::string> cells(columns.size());
        for (const auto& [name, value] : Flat(row)) {
            cells[positions.at(name)] = Cell(value);
        }
        for (std::size_t i = 0; i < cells.size(); ++i) {
            text += (i > 0 ? "," : "") + cells[i];
        }
        text += "\n";
    }
    return text;
}

}  // namespace

bool TableFile::IsSupported(const std::filesystem::path& file) {
    return file.extension() == ".csv" || file.extension() == ".jsonl";
}

std::vector<Json> TableFile::TickRows(const std::vector<const RunRecord*>& records) {
    std::vector<Json> rows;
    for (const RunRecord* record : records) {
        // Levels are replayed rather than stored per row: they begin at startLevels, and each row
        // applies the purchases up to its purchasesEnd. As done carries over between rows, ends of
        // 2, 2 and 5 list purchases 0 and 1, then none, then 2 to 4.
        std::vector<int> levels = record->startLevels;
        std::size_t done = 0;
        for (const RunRecord::Row& row : record->rows) {
            std::string purchases;
            for (; done < row.purchasesEnd; ++done) {
                const RunRecord::Purchase& purchase = record->purchases[done];
                levels[purchase.facility] = purchase.level;
                purchases += (purchases.empty() ? "" : "; ") + record->names[purchase.facility] +
                             " " + std::to_string(purchase.level);
            }
            Json line;
            line["folder"] = record->folder;
            line["time"] = row.time;
            line["playTime"] = row.playTime;
            line["session"] = row.session;
            line["event"] = row.sessionStart ? "start" : "tick";
            line["money"] = Number(row.money);
            line["incomePerTick"] = Number(row.incomePerTick);
            line["purchases"] = purchases;
            line["nextAffordable"] = Optional(row.nextAffordable);
            // Starts as an object so that a run without facilities gives {} and not null.
            Json levelsByName = Json::object();
            for (std::size_t i = 0; i < levels.size(); ++i) {
                levelsByName[record->names[i]] = levels[i];
            }
            line["levels"] = levelsByName;
            rows.push_back(std::move(line));
        }
    }
    return rows;
}

std::vector<Json> TableFile::SweepRows(const Sweep& sweep,
                                       const std::vector<Sweep::Result>& results) {
    std::vector<Json> rows;
    for (const Sweep::Result& result : results) {
        const Summary& summary = result.summary;
        Json row;
        row[sweep.Describe()] = result.value;
        row["purchases"] = summary.purchases;
        // front() needs perHalfHour to hold at least one entry.
        row["firstHalfHour"] = summary.perHalfHour.front();
        row["longestWait"] =
            summary.longestWait ? Json(summary.longestWait->seconds) : Json(nullptr);
        row["stalls"] = summary.stalls.size();
        row["everythingBought"] = summary.boughtEverything
                                      ? Json(summary.boughtEverything->time)
                                      : Json(nullptr);
        row["everythingAtMax"] =
            summary.maxedEverything ? Json(summary.maxedEverything->time) : Json(nullptr);
        row["deadEnd"] = Optional(summary.deadEnd);
        row["money"] = Number(result.money);
        row["incomePerTick"] = Number(result.incomePerTick);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string TableFile::Text(const std::filesystem::path& file, const std::vector<Json>& rows) {
    // Any extension but .csv gets JSON lines; the comparison is case-sensitive, as in IsSupported.
    if (file.extension() == ".csv") {
        return Csv(rows);
    }
    std::string text;
    for (const Json& row : rows) {
        text += row.dump() + "\n";
    }
    return text;
}

bool TableFile::Write(const std::filesystem::path& file, const std::vector<Json>& rows,
                      std::string& error) {
    return engine::core::WriteFileAtomically(file.string(), Text(file, rows), error);
}

}  // namespace tools::balance

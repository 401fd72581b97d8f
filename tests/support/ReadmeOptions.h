#pragma once

// The option tables a README lists: its rows "| `--name VALUE` | meaning |" under a heading, and
// the same pairs made from a program's option table, so that a test can hold the two equal.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/OptionTable.h"

namespace depot::testing {

using OptionRows = std::vector<std::pair<std::string, std::string>>;

// The rows of the section of the source tree's README.md that starts with heading ("## ...").
inline OptionRows ReadmeOptionRows(std::string_view heading) {
    std::ifstream file(std::filesystem::path(DEPOT_SOURCE_DIR) / "README.md");
    std::stringstream text;
    text << file.rdbuf();
    const std::string readme = text.str();
    const size_t start = readme.find("\n" + std::string(heading) + "\n");
    const size_t end = readme.find("\n## ", start + 1);
    std::istringstream section(readme.substr(start, end - start));
    OptionRows rows;
    for (std::string line; std::getline(section, line);) {
        if (line.rfind("| `-", 0) != 0) {
            continue;
        }
        const size_t close = line.find("` | ");
        const size_t last = line.rfind(" |");
        // A pipe inside a cell is written \| in the table.
        auto unescape = [](std::string cell) {
            for (size_t at = cell.find("\\|"); at != std::string::npos; at = cell.find("\\|", at)) {
                cell.erase(at, 1);
            }
            return cell;
        };
        rows.emplace_back(unescape(line.substr(3, close - 3)),
                          unescape(line.substr(close + 4, last - close - 4)));
    }
    return rows;
}

// The (name and value, meaning) of every row of an option table.
template <class Options>
OptionRows TableOptionRows(const std::vector<engine::core::OptionRow<Options>>& table) {
    OptionRows rows;
    for (const engine::core::OptionRow<Options>& row : table) {
        std::string name(row.name);
        if (!row.value.empty()) {
            name += " " + std::string(row.value);
        }
        rows.emplace_back(name, std::string(row.meaning));
    }
    return rows;
}

}  // namespace depot::testing

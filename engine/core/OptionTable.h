#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::core {

// How an option's value is read and checked.
enum class OptionKind {
    None,         // a switch
    Number,       // a finite number from min to max (min itself excluded when minExcluded)
    WholeNumber,  // a whole number from min to max
    Size,         // WIDTHxHEIGHT, each from min to max
    Folder,       // a folder, made by the program when missing
    InputFile,    // a file that exists
    InputFolder,  // a folder that exists
    OutputFile,   // a file the program writes: its folder exists and may be written in
    Custom,       // text the row's own parse reads (a log level, a pattern, an address)
};

// A value as read, before the row stores it in the options.
struct OptionValue {
    double number = 0.0;
    int64_t whole = 0;
    int width = 0;
    int height = 0;
    std::string text;
};

// One row of a program's option table. The table drives parsing, the range and file checks and
// the --help list, so that they cannot disagree; a program's README lists the same rows.
template <class Options>
struct OptionRow {
    std::string_view name{};     // "--frames"
    std::string_view alias{};    // another spelling, or empty
    std::string_view value{};    // what follows the name in --help ("N"); empty for a switch
    std::string_view meaning{};  // the --help text
    OptionKind kind = OptionKind::None;
    double min = 0.0;
    double max = 0.0;
    bool minExcluded = false;
    // What a bad value is told the option wants ("a positive whole number").
    std::string_view wants{};
    // Stores a value of the built-in kinds.
    void (*store)(Options& options, const OptionValue& value) = nullptr;
    // Reads and stores a Custom value; false when it does not fit, with why (or, left empty,
    // "<name> wants <wants>, not '<text>'").
    bool (*parse)(Options& options, const std::string& text, std::string& why) = nullptr;
};

// Reads text as a value of a built-in kind, within the row's range; false when it does not fit.
bool ReadOptionValue(OptionKind kind, double min, double max, bool minExcluded,
                     const std::string& text, OptionValue& value);

// The check of a path a file or folder option names; false, with one line in error, when the
// file or folder is not as the kind wants it.
bool CheckOptionPath(OptionKind kind, std::string_view name, const std::string& path,
                     std::string& error);

// The row the name (or alias) names, or null.
template <class Options>
const OptionRow<Options>* FindOption(const std::vector<OptionRow<Options>>& table,
                                     std::string_view name) {
    for (const OptionRow<Options>& row : table) {
        if (row.name == name || (!row.alias.empty() && row.alias == name)) {
            return &row;
        }
    }
    return nullptr;
}

// Parses the arguments (without the program name) into options: every value read and stored,
// then every path checked. On a bad argument it returns nothing and puts one line saying what is
// wrong into error. The names of the options given, in their order, go to given.
template <class Options>
std::optional<Options> ParseOptions(const std::vector<OptionRow<Options>>& table,
                                    const std::vector<std::string>& arguments,
                                    std::vector<std::string_view>& given, std::string& error) {
    Options options;
    std::vector<std::pair<const OptionRow<Options>*, std::string>> paths;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const OptionRow<Options>* row = FindOption(table, arguments[i]);
        if (row == nullptr) {
            error = "unknown option '" + arguments[i] + "' (see --help)";
            return std::nullopt;
        }
        given.push_back(row->name);
        if (row->kind == OptionKind::None) {
            row->store(options, OptionValue{});
            continue;
        }
        if (i + 1 >= arguments.size()) {
            error = arguments[i] + " needs a value";
            return std::nullopt;
        }
        const std::string& text = arguments[++i];
        const std::string bad =
            std::string(row->name) + " wants " + std::string(row->wants) + ", not '" + text + "'";
        if (row->kind == OptionKind::Custom) {
            std::string why;
            if (!row->parse(options, text, why)) {
                error = why.empty() ? bad : std::string(row->name) + ": " + why;
                return std::nullopt;
            }
            continue;
        }
        OptionValue value;
        if (!ReadOptionValue(row->kind, row->min, row->max, row->minExcluded, text, value)) {
            error = bad;
            return std::nullopt;
        }
        row->store(options, value);
        paths.emplace_back(row, text);
    }
    for (const auto& [row, path] : paths) {
        if (!CheckOptionPath(row->kind, row->name, path, error)) {
            return std::nullopt;
        }
    }
    return options;
}

// The --help list: a line per row, its meaning starting at the column (or after two spaces).
template <class Options>
std::string OptionList(const std::vector<OptionRow<Options>>& table, size_t column) {
    std::string list;
    for (const OptionRow<Options>& row : table) {
        std::string left = "  ";
        left += row.name;
        if (!row.value.empty()) {
            left += ' ';
            left += row.value;
        }
        left.resize(std::max(left.size() + 2, column), ' ');
        list += left;
        list += row.meaning;
        list += '\n';
    }
    return list;
}

}  // namespace engine::core

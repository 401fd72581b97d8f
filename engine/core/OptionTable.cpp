/*
 * Turns option text into typed values and checks the paths that options name. ReadOptionValue
 * works on the text alone, converting by kind and then testing the range, while CheckOptionPath
 * asks the file system. ParseOptions runs the path checks after all values are read, so a
 * malformed value is reported before a missing file, even one named earlier.
 */
#include "engine/core/OptionTable.h"

#include <unistd.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/platform/FloatText.h"

namespace engine::core {

namespace {

namespace fs = std::filesystem;

bool ParseNumber(std::string_view text, double& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = platform::FloatText::Parse(text.data(), end, value);
    return ec == std::errc() && ptr == end && std::isfinite(value);
}

bool ParseWhole(std::string_view text, int64_t& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The number must use up the whole text: "12px" stops at 'p' and fails. Empty text, a leading
    // space or plus sign, and a value too large for int64_t fail as well.
    return ec == std::errc() && ptr == end;
}

bool InRange(double value, double min, double max, bool minExcluded) {
    // With a min of 0, the value 0 passes only when minExcluded is false; max itself is allowed
    // either way.
    const bool aboveMin = minExcluded ? value > min : value >= min;
    return aboveMin && value <= max;
}

}  // namespace

bool ReadOptionValue(OptionKind kind, double min, double max, bool minExcluded,
                     const std::string& text, OptionValue& value) {
    value.text = text;
    switch (kind) {
        case OptionKind::Number:
            return ParseNumber(text, value.number) && InRange(value.number, min, max, minExcluded);
        case OptionKind::WholeNumber:
            return ParseWhole(text, value.whole) &&
                   InRange(static_cast<double>(value.whole), min, max, minExcluded);
        case OptionKind::Size: {
            // The first 'x' splits the text: "640x480" gives 640 and 480, while "640x480x2" leaves
            // "480x2" as the height and fails.
            const size_t x = text.find('x');
            int64_t width = 0;
            int64_t height = 0;
            if (x == std::string::npos || !ParseWhole(std::string_view(text).substr(0, x), width) ||
                !ParseWhole(std::string_view(text).substr(x + 1), height) ||
                !InRange(static_cast<double>(width), min, max, minExcluded) ||
                !InRange(static_cast<double>(height), min, max, minExcluded)) {
                return false;
            }
            // The range check comes before this narrowing, so the value is kept intact as long as
            // the row's max fits an int.
            value.width = static_cast<int>(width);
            value.height = static_cast<int>(height);
            return true;
        }
        case OptionKind::None:
        case OptionKind::Folder:
        case OptionKind::InputFile:
        case OptionKind::InputFolder:
        case OptionKind::OutputFile:
        case OptionKind::Custom:
            return true;
    }
    return false;
}

bool CheckOptionPath(OptionKind kind, std::string_view name, const std::string& path,
                     std::string& error) {
    const std::string option(name);
    // Passing an error code keeps the file system calls from throwing; a path that cannot be
    // examined then counts as absent.
    std::error_code ignored;
    switch (kind) {
        case OptionKind::InputFile:
            if (!fs::is_regular_file(path, ignored)) {
                error = option + ": no such file " + path;
                return false;
            }
            return true;
        case OptionKind::InputFolder:
            if (!fs::is_directory(path, ignored)) {
                error = option + ": no such folder " + path;
                return false;
            }
            return true;
        case OptionKind::OutputFile: {
            const fs::path parent = fs::path(path).parent_path();
            // A bare "out.txt" has no parent and is checked against the current folder;
            // "logs/out.txt" is checked against "logs".
            const fs::path folder = parent.empty() ? fs::path(".") : parent;
            if (fs::is_directory(path, ignored)) {
                error = option + ": " + path + " is a folder, not a file";
            } else if (!fs::is_directory(folder, ignored)) {
                error = option + ": no such folder " + folder.string();
            } else if (::access(folder.c_str(), W_OK | X_OK) != 0) {
                error = option + ": cannot write in " + folder.string();
            }
            // Success means error is still empty, so the caller must pass it in empty.
            return error.empty();
        }
        default:
            return true;
    }
}

}  // namespace engine::core

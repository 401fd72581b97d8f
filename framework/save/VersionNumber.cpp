/*
 * Converts version numbers between text and four integers, with -1 marking an absent part. Parse
 * fills the parts from left to right, and ToString stops at the first absent one, so "1.2" comes
 * back as "1.2" and not "1.2.0".
 */
#include "framework/save/VersionNumber.h"

#include <array>
#include <charconv>

namespace framework::save {

VersionNumber::VersionNumber(int major, int minor, int build, int revision)
    : _major(major), _minor(minor), _build(build), _revision(revision) {}

std::optional<VersionNumber> VersionNumber::Parse(std::string_view text) {
    std::array<int, 4> parts = {0, 0, -1, -1};
    size_t count = 0;
    while (true) {
        // Refuses a fifth part before it could be written past the array.
        if (count == parts.size()) {
            return std::nullopt;
        }
        const size_t dot = text.find('.');
        const std::string_view part = text.substr(0, dot);
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), parts[count]);
        // from_chars stops at the first character it can't use, so "2a" is caught by the end
        // check. It does accept a minus sign, hence the test for negatives, and reports overflow
        // through the error.
        if (part.empty() || error != std::errc{} || end != part.data() + part.size() ||
            parts[count] < 0) {
            return std::nullopt;
        }
        ++count;
        if (dot == std::string_view::npos) {
            break;
        }
        text.remove_prefix(dot + 1);
    }
    // A lone "7" gets this far with count 1 and is refused, as minor is required.
    if (count < 2) {
        return std::nullopt;
    }
    return VersionNumber(parts[0], parts[1], parts[2], parts[3]);
}

std::string VersionNumber::ToString() const {
    std::string text = std::to_string(_major);
    for (int part : {_minor, _build, _revision}) {
        if (part < 0) {
            break;
        }
        text += '.';
        text += std::to_string(part);
    }
    return text;
}

}  // namespace framework::save

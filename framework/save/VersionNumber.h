#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace framework::save {

// A dotted version number: major.minor with optional build and revision parts (absent: -1).
// "1.2" and "1.2.0" are different versions, as their texts are.
class VersionNumber {
public:
    VersionNumber() = default;
    VersionNumber(int major, int minor, int build = -1, int revision = -1);

    // Two to four non-negative decimal parts separated by dots; nothing for anything else.
    static std::optional<VersionNumber> Parse(std::string_view text);
    std::string ToString() const;

    int Major() const { return _major; }
    int Minor() const { return _minor; }
    int Build() const { return _build; }
    int Revision() const { return _revision; }

    bool operator==(const VersionNumber&) const = default;

private:
    int _major = 0;
    int _minor = 0;
    int _build = -1;
    int _revision = -1;
};

}  // namespace framework::save

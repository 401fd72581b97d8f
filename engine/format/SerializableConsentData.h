#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::format {

// The stored form of the SDK's consent record, in the bytes .NET's binary formatter writes for
// it, so the file moves between this game and any .NET reader of the record: the law, the
// status name, and the module identifiers with their consent at the same index.
struct SerializableConsentData {
    std::string applicableLaw;
    std::string consentStatus;
    std::vector<std::string> keys;
    std::vector<bool> values;

    static constexpr std::string_view LibraryName =
        "Core.SDKBundleLite, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

    // The whole stream, byte for byte as .NET writes this record when both lists were filled
    // by adding to empty lists.
    std::string ToBytes() const;

    // Reads a stream of this record, refusing (with the reason in error, data untouched)
    // anything that is not one: truncated, over NrbfReader::MaxBytes, another class, members
    // missing or of other types, list sizes past their items, null keys. The library's name
    // is not checked, as .NET ignores assembly versions by default. A null string member
    // reads as empty.
    static bool FromBytes(std::string_view bytes, SerializableConsentData& data,
                          std::string& error);

    bool operator==(const SerializableConsentData&) const = default;
};

}  // namespace engine::format

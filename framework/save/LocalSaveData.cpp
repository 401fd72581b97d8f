/*
 * Turns a save envelope into compact JSON text and reads it back. Reading goes from the outside
 * in: first the text must be JSON, then an object with well-typed build data and counter, and the
 * first check that fails decides the status. A missing "Save" member does not fail the read, it
 * gives a null object.
 */
#include "framework/save/LocalSaveData.h"

#include <limits>

#include "engine/core/JsonText.h"

namespace framework::save {

using Json = nlohmann::ordered_json;

std::string LocalSaveData::ToText() const {
    Json version = Json::object();
    version["Version"] = BuildVersionData.Version().ToString();
    version["BuildNumber"] = BuildVersionData.BuildNumber();
    Json envelope = Json::object();
    envelope["BuildVersionData"] = std::move(version);
    envelope["SaveVersion"] = SaveVersion;
    envelope["Save"] = Save;
    return envelope.dump();
}

namespace {

// Leaves value untouched on failure. A number written as 3.0 is stored as a float and is refused,
// as is a missing member.
bool ReadInt(const Json& object, const char* name, int& value) {
    const auto it = object.find(name);
    if (it == object.end() || !it->is_number_integer()) {
        return false;
    }
    // The parser stores non-negative integers as unsigned, so 3000000000 is compared as unsigned
    // and refused instead of wrapping to a negative int.
    if (it->is_number_unsigned()) {
        const auto number = it->get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            return false;
        }
        value = static_cast<int>(number);
        return true;
    }
    const auto number = it->get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        return false;
    }
    value = static_cast<int>(number);
    return true;
}

}  // namespace

LocalSaveData::ReadStatus LocalSaveData::FromText(std::string_view text, LocalSaveData& envelope,
                                                  Json& document, std::string& error) {
    if (!engine::core::ParseJson(text, document, error)) {
        return ReadStatus::Unreadable;
    }
    // Build data and counter must be present and well typed; the saved object may be null.
    if (!document.is_object()) {
        return ReadStatus::NotEnvelope;
    }
    const auto build = document.find("BuildVersionData");
    if (build == document.end() || !build->is_object()) {
        return ReadStatus::NotEnvelope;
    }
    const auto versionText = build->find("Version");
    if (versionText == build->end() || !versionText->is_string()) {
        return ReadStatus::NotEnvelope;
    }
    const auto version = VersionNumber::Parse(versionText->get_ref<const std::string&>());
    int buildNumber = 0;
    int saveVersion = 0;
    if (!version || !ReadInt(*build, "BuildNumber", buildNumber) ||
        !ReadInt(document, "SaveVersion", saveVersion)) {
        return ReadStatus::NotEnvelope;
    }
    // The envelope is written only after every check has passed; with any other status the
    // caller's envelope is unchanged.
    envelope.BuildVersionData = save::BuildVersionData(*version, buildNumber);
    envelope.SaveVersion = saveVersion;
    const auto save = document.find("Save");
    // Moved, not copied, so after an Envelope result the document no longer holds the saved
    // object.
    envelope.Save = save == document.end() ? Json() : std::move(*save);
    return ReadStatus::Envelope;
}

}  // namespace framework::save

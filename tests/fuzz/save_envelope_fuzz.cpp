// Feeds arbitrary bytes to the save envelope reader and checks what a loader relies on: no
// crash, and an envelope that reads back the same after it is written again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/save/LocalSaveData.h"
#include "framework/utilities/ObjectFormatter.h"

namespace {

struct FuzzFacility {
    std::string name;
    int level = 0;
};

// Reads like a careful save record: nlohmann's own conversion of a number beyond an int (say
// 3e64) to an int is undefined behaviour, so the range is checked first.
void from_json(const nlohmann::ordered_json& json, FuzzFacility& facility) {
    json.at("name").get_to(facility.name);
    const nlohmann::ordered_json& level = json.at("level");
    const bool fits = level.is_number_unsigned()
                          ? level.get<std::uint64_t>() <= std::numeric_limits<int>::max()
                          : level.is_number_integer() &&
                                level.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                level.get<std::int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) {
        throw std::out_of_range("level is not an int");
    }
    facility.level = static_cast<int>(level.get<std::int64_t>());
}

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using framework::save::LocalSaveData;
    using framework::utilities::ObjectFormatter;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    LocalSaveData envelope;
    nlohmann::ordered_json document;
    std::string error;
    const LocalSaveData::ReadStatus status =
        LocalSaveData::FromText(text, envelope, document, error);
    if (status == LocalSaveData::ReadStatus::Unreadable) {
        Check(!error.empty());
        return 0;
    }
    if (status == LocalSaveData::ReadStatus::NotEnvelope) {
        ObjectFormatter::Cast<std::vector<FuzzFacility>>(document);
        return 0;
    }
    ObjectFormatter::Cast<std::vector<FuzzFacility>>(envelope.Save);
    ObjectFormatter::Cast<std::string>(envelope.Save);
    ObjectFormatter::Cast<std::int32_t>(envelope.Save);
    const std::string written = envelope.ToText();
    LocalSaveData reread;
    nlohmann::ordered_json unused;
    Check(LocalSaveData::FromText(written, reread, unused, error) ==
          LocalSaveData::ReadStatus::Envelope);
    Check(reread.BuildVersionData == envelope.BuildVersionData);
    Check(reread.SaveVersion == envelope.SaveVersion);
    Check(reread.Save.dump() == envelope.Save.dump());
    Check(reread.ToText() == written);
    return 0;
}

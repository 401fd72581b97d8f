/*
 * Reads a save time from JSON, throwing when the key is missing or its value is not an integer
 * that fits int64_t.
 */
#include "game/facilities/LastSaveTime.h"

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace game::facilities {

void from_json(const nlohmann::ordered_json& json, LastSaveTime& time) {
    const nlohmann::ordered_json& savedAt = json.at("savedAt");
    // Without this test, a larger unsigned value would convert to a wrong time.
    const bool tooLarge = savedAt.is_number_unsigned() &&
                          savedAt.get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max());
    if (!savedAt.is_number_integer() || tooLarge) {
        throw std::invalid_argument("savedAt is not a whole number of seconds");
    }
    time.savedAt = savedAt.get<int64_t>();
}

}  // namespace game::facilities

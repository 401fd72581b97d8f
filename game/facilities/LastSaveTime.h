#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

namespace game::facilities {

// When the game last saved its record, kept under a key of its own so that the record itself
// stays as it is: whole seconds since 1970-01-01 UTC by the device's clock.
struct LastSaveTime {
    int64_t savedAt = 0;
};

template <class Json>
void to_json(Json& json, const LastSaveTime& time) {
    json = Json::object();
    json["savedAt"] = time.savedAt;
}
// Anything but a whole number of seconds does not convert, and the file is set aside.
void from_json(const nlohmann::ordered_json& json, LastSaveTime& time);

}  // namespace game::facilities

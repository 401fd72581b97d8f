#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace framework::save {

// How the save service turns a record into JSON: through the record's to_json, written for any
// JSON type (`template <class Json> void to_json(Json&, const Record&)`), into RecordJson. Its
// serializer writes each float as the double nearest the float's shortest decimal, so a record
// reads 2003.6 where the float widened to double would read 2003.5999755859375; the text still
// reads back to the same float. Everything else converts as nlohmann's adl_serializer does.
template <class T, class = void>
struct RecordSerializer : nlohmann::adl_serializer<T> {};

template <>
struct RecordSerializer<float> : nlohmann::adl_serializer<float> {
    template <class Json>
    static void to_json(Json& json, float value) {
        json = ShortestWidening(value);
    }

    // The double whose shortest decimal is the float's shortest decimal.
    static double ShortestWidening(float value);
};

using RecordJson =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                         std::uint64_t, double, std::allocator, RecordSerializer>;

}  // namespace framework::save

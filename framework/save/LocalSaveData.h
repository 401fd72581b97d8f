#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "framework/save/BuildVersionData.h"

namespace framework::save {

// The envelope of one save file: the build that wrote it, its save counter and the saved object.
// On disk it is one line of compact JSON with the members in this order.
struct LocalSaveData {
    save::BuildVersionData BuildVersionData;
    int SaveVersion = 1;
    nlohmann::ordered_json Save;

    // How a text read as an envelope turned out.
    enum class ReadStatus {
        Envelope,     // `envelope` is filled
        NotEnvelope,  // valid JSON of another shape; `document` holds it
        Unreadable,   // not JSON at all; `error` says why
    };

    // Throws nlohmann::json::type_error when the object holds text that is not UTF-8.
    std::string ToText() const;
    // Never throws, whatever the bytes.
    static ReadStatus FromText(std::string_view text, LocalSaveData& envelope,
                               nlohmann::ordered_json& document, std::string& error);
};

}  // namespace framework::save

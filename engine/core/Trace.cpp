#include "engine/core/Trace.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine::core {

Trace::Trace(const Time& time, const std::string& path) : _time(time) {
    if (path.empty()) {
        return;
    }
    _file = std::fopen(path.c_str(), "w");
    if (_file == nullptr) {
        Log::Error("Cannot write the trace file " + path);
    }
}

Trace::~Trace() {
    if (_file != nullptr) {
        std::fclose(_file);
    }
}

void Trace::Emit(std::string_view event, const nlohmann::ordered_json& fields) {
    if (_file == nullptr) {
        return;
    }
    nlohmann::ordered_json line;
    // Seconds of the timeline (game time, going on through a pause) rounded to the microsecond
    // keep lines short and comparable.
    line["t"] = std::round(_time.Timeline() * 1e6) / 1e6;
    line["event"] = event;
    if (fields.is_object()) {
        for (const auto& [key, value] : fields.items()) {
            line[key] = value;
        }
    }
    const std::string text = line.dump();
    std::fwrite(text.data(), 1, text.size(), _file);
    std::fputc('\n', _file);
    std::fflush(_file);
}

}  // namespace engine::core

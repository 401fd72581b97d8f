/*
 * Keeps named callbacks and, when asked, runs them in list order to build one JSON object, which
 * can also be saved as a text file.
 */
#include "engine/core/StateReport.h"

#include <algorithm>

#include "engine/core/FileIO.h"
#include "engine/core/Log.h"

namespace engine::core {

void StateReport::AddSection(const std::string& name, Section section) {
    for (auto& entry : _sections) {
        if (entry.first == name) {
            entry.second = std::move(section);
            return;
        }
    }
    _sections.emplace_back(name, std::move(section));
}

void StateReport::RemoveSection(const std::string& name) {
    std::erase_if(_sections, [&](const auto& entry) { return entry.first == name; });
}

nlohmann::ordered_json StateReport::Collect() const {
    nlohmann::ordered_json state = nlohmann::ordered_json::object();
    for (const auto& [name, section] : _sections) {
        // Sections run now, not when added, so the report shows the state at this call and
        // whatever a section captured must still be alive.
        state[name] = section();
    }
    return state;
}

bool StateReport::Write(const std::string& path) const {
    std::string error;
    if (!WriteFileAtomically(path, Collect().dump(2) + "\n", error)) {
        Log::Error("State not written: " + error);
        return false;
    }
    return true;
}

}  // namespace engine::core

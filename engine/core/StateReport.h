#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"

namespace engine::core {

// Sections of the state the program reports at exit (`--dump-state`). Each subsystem adds the
// sections it owns; the report lists them in the order they were added.
class StateReport final : public RuntimeSystem {
public:
    using Section = std::function<nlohmann::ordered_json()>;

    // A section added again under the same name replaces the earlier one in its place.
    void AddSection(const std::string& name, Section section);
    void RemoveSection(const std::string& name);

    nlohmann::ordered_json Collect() const;
    // Writes the collected state as indented JSON; false (and a log line) if it cannot.
    bool Write(const std::string& path) const;

private:
    std::vector<std::pair<std::string, Section>> _sections;
};

}  // namespace engine::core

#pragma once

#include <cstdint>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/Externals.h"

namespace engine::serial {

// Writes live objects in the scene file format (see README.md): the first half of cloning, and
// debugging dumps. Ids are given in hierarchy order; components of unregistered types are left
// out with a warning.
class SceneWriter {
public:
    using Json = nlohmann::ordered_json;

    SceneWriter(const ComponentRegistry& registry, const core::Resources* resources)
        : _registry(registry), _resources(resources) {}

    // An object and its hierarchy. References to anything outside it go to externals, or are
    // written as null without it.
    Json WriteObject(const core::GameObject& root, Externals* externals = nullptr) const;
    // A whole scene, {"name": ..., "objects": [...]}, one id space across its roots.
    Json WriteScene(const core::Scene& scene, Externals* externals = nullptr) const;

private:
    using Ids = std::unordered_map<const core::Object*, int64_t>;
    void AssignIds(const core::GameObject& object, Ids& ids) const;
    Json Write(const core::GameObject& object, const FieldWriter::Context& context) const;

    const ComponentRegistry& _registry;
    const core::Resources* _resources;
};

}  // namespace engine::serial

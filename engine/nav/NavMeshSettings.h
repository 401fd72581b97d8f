#pragma once

#include "engine/core/Component.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/serial/FieldRange.h"

namespace engine::core {
class Scene;
}

namespace engine::nav {

// The agent a scene's navigation mesh is built for, authored once per scene. When a scene holds
// more than one, the first found wins: roots in file order, each searched depth first, inactive
// objects included (the settings are read, not run).
class NavMeshSettings final : public core::Component {
public:
    const NavMeshBuildSettings& GetSettings() const { return _settings; }
    void SetSettings(const NavMeshBuildSettings& settings) { _settings = settings; }

    // The settings of the scene's first NavMeshSettings, or the defaults when it has none.
    static NavMeshBuildSettings Find(const core::Scene& scene);

    template <class V>
    void VisitFields(V& v) {
        // In voxels of a sixth of a metre: a giant agent makes the build and the crowd's
        // neighbour queries run for ever.
        v("agentRadius", _settings.agentRadius, serial::FieldRange::Above(0, 10));
        v("agentHeight", _settings.agentHeight, serial::FieldRange::Above(0, 100));
        v("agentMaxClimb", _settings.agentMaxClimb, serial::FieldRange::Between(0, 100));
        v("agentMaxSlope", _settings.agentMaxSlope, serial::FieldRange::Between(0, 90));
    }

private:
    NavMeshBuildSettings _settings;
};

}  // namespace engine::nav

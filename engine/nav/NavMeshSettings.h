#pragma once

#include "engine/core/Component.h"
#include "engine/nav/NavMeshBuildSettings.h"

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
        v("agentRadius", _settings.agentRadius);
        v("agentHeight", _settings.agentHeight);
        v("agentMaxClimb", _settings.agentMaxClimb);
        v("agentMaxSlope", _settings.agentMaxSlope);
    }

private:
    NavMeshBuildSettings _settings;
};

}  // namespace engine::nav

/*
 * Walks a scene's roots for the first settings component and returns its values as a copy, so
 * later edits need another Find.
 */
#include "engine/nav/NavMeshSettings.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine::nav {

NavMeshBuildSettings NavMeshSettings::Find(const core::Scene& scene) {
    for (const core::GameObject* root : scene.GetRootGameObjects()) {
        if (const NavMeshSettings* found =
                root->GetComponentInChildren<NavMeshSettings>(/*includeInactive=*/true)) {
            return found->GetSettings();
        }
    }
    return {};
}

}  // namespace engine::nav

/*
 * Stops a game context that started first and asks the scene manager for scene 0 in its place.
 */
#include "game/context/AppSceneGuard.h"

#include "engine/core/DataError.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"

namespace game::context {

bool AppSceneGuard::SwitchIfFirst(app::InstallerContext& context) {
    if (!context.IsFirstContext()) {
        return false;
    }
    engine::core::Log::Warning(Warning);
    if (engine::core::GameObject* root = context.RootObject()) {
        if (auto* scenes = root->GetRuntime().GetSystem<engine::core::SceneManager>()) {
            // Loading scene 0 from scene 0 would bring this same context up first again, without
            // end.
            if (scenes->GetActiveSceneBuildIndex() == 0) {
                throw engine::core::DataError(
                    scenes->BuildListFile() + ": scene 0 (" + scenes->ScenePath(0) +
                    ") is a game scene; the application scene must come first");
            }
            scenes->LoadSceneAsync(0);
        }
    }
    // Also true when there is no root or scene manager and so no load was requested: the caller
    // must stop either way.
    return true;
}

}  // namespace game::context

/*
 * Sets up the persistent context in mapBindings, then launches it, with the scene guard in front
 * of both steps.
 */
#include "game/context/CoreContext.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "game/context/AppSceneGuard.h"
#include "game/context/GameContextStartSignal.h"

namespace game::context {

void CoreContext::mapBindings() {
    InstallerContext::mapBindings();
    if (AppSceneGuard::SwitchIfFirst(*this)) {
        return;
    }
    engine::core::GameObject* root = RootObject();
    if (root != nullptr) {
        // Done before the load below is requested, so that the root outlives the scene it came
        // from.
        root->GetRuntime().DontDestroyOnLoad(*root);
    }
    GetCommandBinder().Bind<GameContextStartSignal>().InSequence();
    GetInjectionBinder().GetInstance<GameContextStartSignal>()->Dispatch();
    if (root != nullptr) {
        if (auto* scenes = root->GetRuntime().GetSystem<engine::core::SceneManager>()) {
            scenes->LoadSceneAsync(GameSceneIndex);
        }
    }
}

// The early return in mapBindings ends only that step, so the launch has to check again.
void CoreContext::Launch() {
    if (AppSceneGuard::SwitchIfFirst(*this)) {
        return;
    }
    InstallerContext::Launch();
}

}  // namespace game::context

/*
 * Ties the game context to the life of the scene's root object: Awake creates it, Start launches
 * it and OnDestroy releases it.
 */
#include "game/context/GameRoot.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "game/context/GameContext.h"
#include "ioc/SceneContextRoot.h"

namespace game::context {

void GameRoot::Awake() {
    // Creating the context already maps its bindings and runs the start sequence; ManualLaunch
    // leaves only the launch to Start.
    SetContext(ioc::Context::Create<GameContext>(
        ioc::ContextStartup::ManualLaunch,
        std::make_unique<ioc::SceneContextRoot>(GetGameObject())));
}

void GameRoot::Start() {
    if (ioc::Context* context = GetContext()) {
        context->Launch();
    }
}

void GameRoot::OnDestroy() {
    if (auto* context = dynamic_cast<GameContext*>(GetContext())) {
        // Has to run before the base OnDestroy, while the context's binder can still supply the
        // release signal.
        context->Release();
    }
    InstallerContextView::OnDestroy();
}

}  // namespace game::context

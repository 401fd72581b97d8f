/*
 * Splits start-up in two: Awake creates the context with manual launch, so nothing launches it
 * until Start calls Launch.
 */
#include "game/context/CoreRoot.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "game/context/CoreContext.h"
#include "ioc/SceneContextRoot.h"

namespace game::context {

void CoreRoot::Awake() {
    SetContext(ioc::Context::Create<CoreContext>(
        ioc::ContextStartup::ManualLaunch,
        std::make_unique<ioc::SceneContextRoot>(GetGameObject())));
}

void CoreRoot::Start() {
    if (ioc::Context* context = GetContext()) {
        context->Launch();
    }
}

}  // namespace game::context

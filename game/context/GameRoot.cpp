#include "game/economy/GameRoot.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "game/economy/GameContext.h"
#include "ioc/SceneContextRoot.h"

namespace game::economy {

void GameRoot::Awake() {
    SetContext(ioc::Context::Create<GameContext>(
        ioc::ContextStartup::ManualLaunch,
        std::make_unique<ioc::SceneContextRoot>(GetGameObject())));
}

void GameRoot::Start() {
    if (ioc::Context* context = GetContext()) {
        context->Launch();
    }
}

}  // namespace game::economy

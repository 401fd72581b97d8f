#pragma once

#include <memory>

#include "engine/core/SceneManager.h"
#include "game/facilities/GameResetSignal.h"
#include "ioc/Command.h"
#include "ioc/Injector.h"

namespace game::context {

// Starts the game over, the one way every reset goes: GameResetSignal has the game data model
// write a new game's record, then the game scene loads anew, so every view and mediator is
// rebuilt from fresh models that read that record.
class ResetProgressCommand : public ioc::Command {
public:
    // The build index of the game scene.
    static constexpr int GameScene = 1;

    std::shared_ptr<facilities::GameResetSignal> GameResetSignal;
    std::shared_ptr<engine::core::SceneManager> SceneManager;

    void Inject(ioc::Injector& in) {
        in(GameResetSignal);
        in(SceneManager);
    }
    void Execute() override;
};

}  // namespace game::context

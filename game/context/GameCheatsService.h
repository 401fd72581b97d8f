#pragma once

#include <memory>
#include <string_view>

#include "engine/core/SceneManager.h"
#include "framework/cheats/CheatClassDeclarations.h"
#include "game/facilities/ChangeMoneySignal.h"
#include "game/facilities/GrowAllPlantsSignal.h"
#include "game/facilities/ResetProgressSignal.h"
#include "game/facilities/SwitchSignaturesSignal.h"
#include "ioc/Injector.h"

namespace game::context {

// The game's cheat class ("Game Cheats", context "GameContext"): adds or clears money, resets
// all progress, reloads the game scene and opens the bus popup. It acts only through the game's
// shared signals and the scene manager, so the game models know nothing of cheats. A service
// that does not inject its instances leaves it without them: its cheats then do nothing.
class GameCheatsService {
public:
    static constexpr std::string_view ContextKey = "GameContext";
    static constexpr float AddedMoney = 10000.0f;
    static constexpr int GameSceneIndex = 1;

    static framework::cheats::CheatClassDeclarations DeclareCheats();

    void Inject(ioc::Injector& in) {
        in(ResetProgressSignal);
        in(ChangeMoneySignal);
        in(SwitchSignaturesSignal);
        in(GrowAllPlantsSignal);
        in(SceneManager);
    }

    void AddMoney();
    void ResetMoney();
    // Closes the cheat panel and starts the game over the one way every reset goes
    // (ResetProgressCommand: the saved game is reset, then the game scene reloads and reads it).
    void ResetProgress();
    void GoToScene1();
    void GetOpenBusBuyPopup();

    std::shared_ptr<facilities::ResetProgressSignal> ResetProgressSignal;
    std::shared_ptr<facilities::ChangeMoneySignal> ChangeMoneySignal;
    // No cheat uses it.
    std::shared_ptr<facilities::SwitchSignaturesSignal> SwitchSignaturesSignal;
    std::shared_ptr<facilities::GrowAllPlantsSignal> GrowAllPlantsSignal;
    std::shared_ptr<engine::core::SceneManager> SceneManager;

private:
    void LoadGameScene();
};

}  // namespace game::context

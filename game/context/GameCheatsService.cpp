/*
 * Declares the game's entries for the cheat menu and carries them out. DeclareCheats ties each
 * menu entry to a member function, and that function dispatches an injected signal or asks the
 * scene manager for a load. The entries that reload the scene or bring up a popup close the cheat
 * panel first, even when the signal they need was not injected.
 */
#include "game/context/GameCheatsService.h"

#include "framework/cheats/views/Cheats.h"

namespace game::context {

using namespace framework::cheats;

CheatClassDeclarations GameCheatsService::DeclareCheats() {
    auto cheats = CheatClassDeclarations::Of<GameCheatsService>("GameCheatsService",
                                                                CheatClass("Game Cheats"));
    // InitializeGameCheatsCommand and GameContext::Release name these cheats by the same
    // ContextKey, so the declaration has to keep using that constant.
    cheats.Context = CheatContext(std::string(ContextKey));
    const CheatGroup money("money_cheats", "Money Cheats");
    cheats.Method(
        &GameCheatsService::AddMoney,
        {.Method = CheatMethod("add_10000_money", "Add 10000 Money", CheatMethodTypes::Operation),
         .Group = money});
    cheats.Method(&GameCheatsService::ResetMoney,
                  {.Method = CheatMethod("reset_money", "Reset Money", CheatMethodTypes::Operation),
                   .Group = money});
    cheats.Method(
        &GameCheatsService::ResetProgress,
        {.Method = CheatMethod("reset_progress", "Reset progress", CheatMethodTypes::Operation),
         .Group = CheatGroup("game", "Game")});
    cheats.Method(&GameCheatsService::GoToScene1,
                  {.Method = CheatMethod("main_scene", "Main Scene", CheatMethodTypes::Operation),
                   .Group = CheatGroup("scenario_cheats", "Scenario Cheats")});
    cheats.Method(
        &GameCheatsService::GetOpenBusBuyPopup,
        {.Method = CheatMethod("busBuy_popup", "Buy Bus Popup", CheatMethodTypes::Operation),
         .Group = CheatGroup("popup_cheats", "Popup Cheats")});
    return cheats;
}

void GameCheatsService::AddMoney() {
    if (ChangeMoneySignal != nullptr) {
        ChangeMoneySignal->Dispatch(AddedMoney);
    }
}

void GameCheatsService::ResetMoney() {
    if (ChangeMoneySignal != nullptr) {
        // Clearing goes through the same signal as AddMoney, which sends 10000; what 0 does to the
        // balance is up to the signal's listeners.
        ChangeMoneySignal->Dispatch(0.0f);
    }
}

void GameCheatsService::ResetProgress() {
    views::Cheats::ClosePanel();
    if (ResetProgressSignal != nullptr) {
        ResetProgressSignal->Dispatch();
    }
}

void GameCheatsService::GoToScene1() {
    views::Cheats::ClosePanel();
    // No reset signal goes out here, unlike in ResetProgress, so this reload leaves the saved game
    // as it is.
    LoadGameScene();
}

void GameCheatsService::GetOpenBusBuyPopup() {
    views::Cheats::ClosePanel();
    // No window is opened here directly: the method only dispatches GrowAllPlantsSignal, and the
    // rest is up to its listeners.
    if (GrowAllPlantsSignal != nullptr) {
        GrowAllPlantsSignal->Dispatch();
    }
}

// At the start of the next frame, so the cheat's own frame ends in the scene it began in.
void GameCheatsService::LoadGameScene() {
    if (SceneManager != nullptr) {
        // GameSceneIndex has the same value, 1, as ResetProgressCommand::GameScene; if the scene's
        // build index moves, both constants must change.
        SceneManager->LoadSceneAsync(GameSceneIndex);
    }
}

}  // namespace game::context

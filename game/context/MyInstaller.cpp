/*
 * Binds the signals that the application context and the game scene share. Each is a cross-context
 * singleton, so a dispatch in one context reaches listeners in the other.
 */
#include "game/context/MyInstaller.h"

#include "game/facilities/ChangeMoneySignal.h"
#include "game/facilities/GameResetSignal.h"
#include "game/facilities/GrowAllPlantsSignal.h"
#include "game/facilities/ResetProgressSignal.h"
#include "game/facilities/SwitchSignaturesSignal.h"
#include "ioc/InjectionBinder.h"

namespace game::context {

void MyInstaller::MapInjections() {
    // Rebind replaces a binding that is already there, so mapping these again does not clash with
    // an earlier one.
    injectionBinder->Rebind<facilities::ChangeMoneySignal>().ToSingleton().CrossContext();
    injectionBinder->Rebind<facilities::GameResetSignal>().ToSingleton().CrossContext();
    injectionBinder->Rebind<facilities::ResetProgressSignal>().ToSingleton().CrossContext();
    injectionBinder->Rebind<facilities::SwitchSignaturesSignal>().ToSingleton().CrossContext();
    injectionBinder->Rebind<facilities::GrowAllPlantsSignal>().ToSingleton().CrossContext();
}

}  // namespace game::context

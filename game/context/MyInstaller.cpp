#include "game/economy/MyInstaller.h"

#include "game/economy/ChangeMoneySignal.h"
#include "game/economy/GameResetSignal.h"
#include "game/economy/GrowAllPlantsSignal.h"
#include "game/economy/SwitchSignaturesSignal.h"
#include "ioc/InjectionBinder.h"

namespace game::economy {

void MyInstaller::MapInjections() {
    injectionBinder->Rebind<ChangeMoneySignal>().ToSingleton().CrossContext();
    injectionBinder->Rebind<GameResetSignal>().ToSingleton().CrossContext();
    injectionBinder->Rebind<SwitchSignaturesSignal>().ToSingleton().CrossContext();
    injectionBinder->Rebind<GrowAllPlantsSignal>().ToSingleton().CrossContext();
}

}  // namespace game::economy

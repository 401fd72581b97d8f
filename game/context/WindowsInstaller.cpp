#include "game/economy/WindowsInstaller.h"

#include "game/economy/BusBuyPopupMediator.h"
#include "game/economy/FacilityUIItemMediator.h"
#include "game/economy/InitializeWindowCommand.h"
#include "game/economy/MoneyCounterUIMediator.h"
#include "game/economy/UpgradeFacilityPopupMediator.h"
#include "ioc/CommandRun.h"
#include "ioc/MediationBinder.h"

namespace game::economy {

WindowsInstaller::WindowsInstaller() {
    _bootSequenceCommands = {ioc::CommandEntry::Of<InitializeWindowCommand>()};
}

void WindowsInstaller::MapMediators() {
    mediationBinder->Bind<UpgradeFacilityPopupView>().To<UpgradeFacilityPopupMediator>();
    mediationBinder->Bind<MoneyCounterUIView>().To<MoneyCounterUIMediator>();
    mediationBinder->Bind<FacilityUIItemView>().To<FacilityUIItemMediator>();
    mediationBinder->Bind<BusBuyPopupView>().To<BusBuyPopupMediator>();
}

}  // namespace game::economy

/*
 * Supplies the window side of the game: a boot command that checks the templates and opens the
 * money counter, and the mediators for the window views. The scene's own views are paired in
 * GameContext instead.
 */
#include "game/context/WindowsInstaller.h"

#include "game/context/InitializeWindowCommand.h"
#include "game/windows/BusBuyPopupMediator.h"
#include "game/windows/FacilityUIItemMediator.h"
#include "game/windows/MoneyCounterUIMediator.h"
#include "game/windows/SettingsPopupMediator.h"
#include "game/windows/UpgradeFacilityPopupMediator.h"
#include "ioc/CommandRun.h"
#include "ioc/MediationBinder.h"

namespace game::context {

WindowsInstaller::WindowsInstaller() {
    // Filled in the constructor so that the list is complete before anyone can run the installer's
    // boot sequence.
    _bootSequenceCommands = {ioc::CommandEntry::Of<InitializeWindowCommand>()};
}

void WindowsInstaller::MapMediators() {
    mediationBinder->Bind<windows::UpgradeFacilityPopupView>()
        .To<windows::UpgradeFacilityPopupMediator>();
    // The boot command opens this view, so without this pair the money counter would show with no
    // mediator behind it.
    mediationBinder->Bind<windows::MoneyCounterUIView>().To<windows::MoneyCounterUIMediator>();
    mediationBinder->Bind<windows::FacilityUIItemView>().To<windows::FacilityUIItemMediator>();
    mediationBinder->Bind<windows::BusBuyPopupView>().To<windows::BusBuyPopupMediator>();
    mediationBinder->Bind<windows::SettingsPopupView>().To<windows::SettingsPopupMediator>();
}

}  // namespace game::context

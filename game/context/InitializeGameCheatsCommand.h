#pragma once

#include <memory>

#include "framework/api/cheats/ICheatService.h"
#include "framework/api/cheats/IMainCheatView.h"
#include "ioc/Command.h"
#include "ioc/Injector.h"

namespace game::context {

// Refreshes the game's page of the cheat menu: the classes of the game's cheat context leave
// the menu and are registered and shown anew.
class InitializeGameCheatsCommand final : public ioc::Command {
public:
    void Inject(ioc::Injector& in) {
        in(Service);
        in(CheatView);
    }

    void Execute() override;

    std::shared_ptr<framework::api::cheats::ICheatService> Service;
    std::shared_ptr<framework::api::cheats::IMainCheatView> CheatView;
};

}  // namespace game::context

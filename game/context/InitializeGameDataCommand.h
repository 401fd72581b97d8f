#pragma once

#include <memory>

#include "game/facilities/BalanceModel.h"
#include "game/facilities/GameDataModel.h"
#include "ioc/Command.h"
#include "ioc/Injector.h"

namespace game::context {

// First step of the game scene's start sequence: the game data model loads the saved game.
class InitializeGameDataCommand : public ioc::Command {
public:
    std::shared_ptr<facilities::GameDataModel> GDModel;

    void Inject(ioc::Injector& in) { in(GDModel); }
    void Execute() override;
};

}  // namespace game::context

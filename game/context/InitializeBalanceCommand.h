#pragma once

#include <memory>

#include "game/facilities/BalanceModel.h"
#include "game/facilities/GameDataModel.h"
#include "ioc/Command.h"
#include "ioc/Injector.h"

namespace game::context {

// Second step of the game scene's start sequence: the balance model builds the facility models
// from the loaded game.
class InitializeBalanceCommand : public ioc::Command {
public:
    std::shared_ptr<facilities::BalanceModel> BalanceModel;

    void Inject(ioc::Injector& in) { in(BalanceModel); }
    void Execute() override;
};

}  // namespace game::context

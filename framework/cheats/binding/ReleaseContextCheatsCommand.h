#pragma once

#include <memory>

#include "framework/api/cheats/ICheatService.h"
#include "framework/api/cheats/IMainCheatView.h"
#include "framework/cheats/binding/ReleaseContextCheatsSignal.h"
#include "ioc/Command.h"
#include "ioc/Injector.h"

namespace framework::cheats::binding {

// Withdraws the cheats of the context the signal names from the service and from the screen.
class ReleaseContextCheatsCommand final : public ioc::SignalCommand<ReleaseContextCheatsSignal> {
public:
    void Inject(ioc::Injector& in) {
        in(Service);
        in(CheatView);
    }

    void Execute() override;

    std::shared_ptr<api::cheats::ICheatService> Service;
    std::shared_ptr<api::cheats::IMainCheatView> CheatView;
};

}  // namespace framework::cheats::binding

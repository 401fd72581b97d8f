#pragma once

#include <memory>

#include "framework/api/cheats/ICheatService.h"
#include "framework/api/cheats/IMainCheatView.h"
#include "framework/cheats/ICheatSettings.h"
#include "framework/cheats/binding/CheatConfiguration.h"
#include "ioc/Command.h"
#include "ioc/Injector.h"

namespace framework::cheats::binding {

// The cheat package's start-up step. With the developer menu it registers the classes that
// belong to no context (the built-in pages) and shows them on the cheat screen; in the shipped
// configuration it does nothing (and the package does not list it).
class InitializeCheatsCommand final : public ioc::Command {
public:
    void Inject(ioc::Injector& in) {
        in(CheatSettings);
        in(Configuration);
        in(Service);
        in(CheatView);
    }

    void Execute() override;

    std::shared_ptr<ICheatSettings> CheatSettings;
    std::shared_ptr<CheatConfiguration> Configuration;
    std::shared_ptr<api::cheats::ICheatService> Service;
    std::shared_ptr<api::cheats::IMainCheatView> CheatView;
};

}  // namespace framework::cheats::binding

#pragma once

#include <memory>

#include "engine/core/Resources.h"
#include "framework/windows/IWindowCacheService.h"
#include "framework/windows/WindowSignals.h"
#include "ioc/Command.h"
#include "ioc/Injector.h"

namespace game::context {

// The game's windows boot step: makes sure every window the game opens has its template, so a
// missing one ends the start instead of a tap that opens nothing, and opens the money counter.
class InitializeWindowCommand : public ioc::Command {
public:
    std::shared_ptr<framework::windows::OpenWindowSignal> OpenWindowSignal;
    std::shared_ptr<framework::windows::IWindowCacheService> WindowCacheService;
    std::shared_ptr<engine::core::Resources> Resources;

    void Inject(ioc::Injector& in) {
        in(OpenWindowSignal);
        in(WindowCacheService);
        in(Resources);
    }
    void Execute() override;

private:
    // Throws DataError naming the window class whose template is missing.
    void CheckTemplates() const;
};

}  // namespace game::context

#pragma once

#include <memory>

#include "framework/windows/WindowSignals.h"
#include "ioc/Command.h"
#include "ioc/Injector.h"

namespace game::context {

// Esc or back with no popup to close: opens the settings window, which pauses the game.
class OpenSettingsCommand : public ioc::Command {
public:
    std::shared_ptr<framework::windows::OpenWindowSignal> OpenWindowSignal;

    void Inject(ioc::Injector& in) { in(OpenWindowSignal); }
    void Execute() override;
};

}  // namespace game::context

#pragma once

#include <memory>

#include "framework/windows/WindowSignals.h"
#include "ioc/Command.h"
#include "ioc/Injector.h"

namespace game::context {

// The game's windows boot step: opens the money counter.
class InitializeWindowCommand : public ioc::Command {
public:
    std::shared_ptr<framework::windows::OpenWindowSignal> OpenWindowSignal;

    void Inject(ioc::Injector& in) { in(OpenWindowSignal); }
    void Execute() override;
};

}  // namespace game::context

#pragma once

#include <memory>

#include "app/BootSequenceManifest.h"
#include "app/BootSignals.h"
#include "engine/core/Trace.h"
#include "ioc/Command.h"
#include "ioc/Injector.h"

namespace app {

// Runs between two boot commands: times the one before, reports progress, logs the one about
// to run, and after the last announces that the context is ready.
class LogBootSequenceCommand : public ioc::Command {
public:
    std::shared_ptr<BootSequenceManifest> Manifest;
    std::shared_ptr<NextInstallerCommandSignal> UpdateSignal;
    std::shared_ptr<PostInstallersSignal> InitializedSignal;
    std::shared_ptr<engine::core::Trace> Trace;

    void Inject(ioc::Injector& in) {
        in(Manifest);
        in(UpdateSignal);
        in(InitializedSignal);
        in(Trace);
    }

    void Execute() override;

    // " - " and the duration in whole milliseconds, then "ms"; painted red over the budget.
    static std::string TimeFragment(double seconds, double budgetSeconds);
};

}  // namespace app

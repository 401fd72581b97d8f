#pragma once

#include <memory>

#include "app/BootSequenceManifest.h"
#include "app/BootSignals.h"
#include "app/loading/LoadingScreenView.h"
#include "ioc/Injector.h"
#include "ioc/Mediator.h"

namespace app::loading {

// Drives the loading screen from its context's boot: the bars start with the boot's command
// count, advance with each logging step and fill and fade once the boot is done. A screen that
// registers after the boot has begun (views register when they start, after the root has
// launched its context) first catches up with the progress the manifest records.
class LoadingScreenMediator final : public ioc::ViewMediator<LoadingScreenView> {
public:
    std::shared_ptr<BootSequenceManifest> Manifest;
    std::shared_ptr<PostInstallersSignal> HideSignal;
    std::shared_ptr<NextInstallerCommandSignal> UpdateSignal;
    std::shared_ptr<PreInstallersSignal> InitializeSignal;

    void Inject(ioc::Injector& in) {
        in(Manifest);
        in(HideSignal);
        in(UpdateSignal);
        in(InitializeSignal);
    }

    void OnRegister() override;
    void OnRemove() override;

private:
    void OnInitialize(int commandCount);
    void OnUpdate(int cursor);
    void OnHide();
    void StopListening();
    // Brings the screen to where the boot is, when it has begun.
    void CatchUp();

    bool _listening = false;
};

}  // namespace app::loading

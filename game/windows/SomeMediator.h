/*
 * Declares a mediator that links two injected signals: it listens to one between OnRegister and
 * OnRemove and answers on the other.
 */
#pragma once

#include <memory>

#include "framework/windows/WindowSignals.h"
#include "game/facilities/GrowAllPlantsSignal.h"
#include "game/windows/SomeView.h"
#include "ioc/Injector.h"
#include "ioc/Mediator.h"

namespace game::windows {

// Opens the bus popup whenever the grow-all-plants signal fires.
class SomeMediator final : public ioc::ViewMediator<SomeView> {
public:
    void Inject(ioc::Injector& in) {
        in(GrowAllPlantsSignal);
        in(OpenWindowSignal);
    }

    void OnRegister() override;
    void OnRemove() override;

    // Both signals are used without null checks, so they must be set before the mediator
    // registers.
    std::shared_ptr<facilities::GrowAllPlantsSignal> GrowAllPlantsSignal;
    std::shared_ptr<framework::windows::OpenWindowSignal> OpenWindowSignal;

private:
    void OpenBusPopup();
};

}  // namespace game::windows

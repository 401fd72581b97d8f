#pragma once

#include <memory>

#include "framework/windows/WindowSignals.h"
#include "game/economy/GrowAllPlantsSignal.h"
#include "game/economy/SomeView.h"
#include "ioc/Injector.h"
#include "ioc/Mediator.h"

namespace game::economy {

// Opens the bus popup whenever the grow-all-plants signal fires.
class SomeMediator final : public ioc::ViewMediator<SomeView> {
public:
    void Inject(ioc::Injector& in) {
        in(GrowAllPlantsSignal);
        in(OpenWindowSignal);
    }

    void OnRegister() override;
    void OnRemove() override;

    std::shared_ptr<economy::GrowAllPlantsSignal> GrowAllPlantsSignal;
    std::shared_ptr<framework::windows::OpenWindowSignal> OpenWindowSignal;

private:
    void OpenBusPopup();
};

}  // namespace game::economy

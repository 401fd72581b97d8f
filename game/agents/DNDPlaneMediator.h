/*
 * Declares the link between the pick-up and drop signals and the plane object of one view.
 */
#pragma once

#include <memory>

#include "game/agents/DNDPlaneOffSignal.h"
#include "game/agents/DNDPlaneOnSignal.h"
#include "game/agents/DNDPlaneView.h"
#include "ioc/Injector.h"
#include "ioc/Mediator.h"

namespace game::agents {

// Shows the drop plane while an agent is carried.
class DNDPlaneMediator final : public ioc::ViewMediator<DNDPlaneView> {
public:
    std::shared_ptr<DNDPlaneOnSignal> onSignal;
    std::shared_ptr<DNDPlaneOffSignal> offSignal;

    // Has to run before OnRegister, which skips a signal that is still null and does not try again
    // later.
    void Inject(ioc::Injector& in) {
        in(onSignal);
        in(offSignal);
    }

    void OnRegister() override;
    void OnRemove() override;

private:
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    void SetShown(bool shown);
};

}  // namespace game::agents

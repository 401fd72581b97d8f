#pragma once

#include <memory>

#include "game/agents/AgentDragAndDrop.h"
#include "game/agents/DNDPlaneOffSignal.h"
#include "game/agents/DNDPlaneOnSignal.h"
#include "ioc/Injector.h"
#include "ioc/Mediator.h"

namespace game::agents {

// Tells the drop plane when an agent is picked up and when it has settled after its drop.
class AgentDragAndDropMediator final : public ioc::ViewMediator<AgentDragAndDrop> {
public:
    std::shared_ptr<DNDPlaneOnSignal> onSignal;
    std::shared_ptr<DNDPlaneOffSignal> offSignal;

    void Inject(ioc::Injector& in) {
        in(onSignal);
        in(offSignal);
    }

    void OnRegister() override;
    void OnRemove() override;

private:
    void PlaneOn();
    void PlaneOff();
};

}  // namespace game::agents

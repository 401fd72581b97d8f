#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "game/depot/AddPassengerToBusSignal.h"
#include "game/depot/PassengerView.h"
#include "ioc/Injector.h"
#include "ioc/Mediator.h"

namespace game::depot {

// Announces a passenger who sat down in a bus, by its colour.
class PassengerMediator final : public ioc::ViewMediator<PassengerView> {
public:
    std::shared_ptr<AddPassengerToBusSignal> addPassengerToBusSignal;

    void Inject(ioc::Injector& in) { in(addPassengerToBusSignal); }

    void OnRegister() override;
    void OnRemove() override;

private:
    engine::core::ListenerId _onSit = engine::core::ListenerId::None;
};

}  // namespace game::depot

#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "game/depot/BusOnStopInSignal.h"
#include "game/depot/PassengerManagerView.h"
#include "ioc/Injector.h"
#include "ioc/Mediator.h"

namespace game::depot {

// Runs a passenger queue: one spawn attempt every spawnDelay while the line has room, the line
// placed on its waiting places each frame, and the head sent to a bus of the queue's colour
// that stands at its stop. A request that finds the line empty is kept and answered by the
// next passenger who spawns, so a bus waiting with its door open is not forgotten.
class PassengerManagerMediator final : public ioc::ViewMediator<PassengerManagerView> {
public:
    std::shared_ptr<BusOnStopInSignal> busOnStopInSignal;

    void Inject(ioc::Injector& in) { in(busOnStopInSignal); }

    void OnRegister() override;
    void OnRemove() override;

    void SendPassengerToBus(facilities::FacilityModule busColor);
    // A bus asked while the line was empty and has not been answered yet.
    bool HasWaitingRequest() const { return _waitingRequest; }

private:
    void Tick();
    void Spawn();
    void Place();

    double time = 0.0;  // game time of the next spawn attempt
    bool _waitingRequest = false;
    engine::core::ListenerId _onUpdate = engine::core::ListenerId::None;
};

}  // namespace game::depot

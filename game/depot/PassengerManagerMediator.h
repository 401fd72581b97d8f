#pragma once

#include <memory>

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/depot/BusOnStopClosedSignal.h"
#include "game/depot/BusOnStopInSignal.h"
#include "game/depot/PassengerManagerView.h"
#include "framework/utilities/ObjectPool.h"
#include "ioc/Injector.h"
#include "ioc/Mediator.h"

namespace game::depot {

// Runs a passenger queue: one spawn attempt every spawnDelay while the line has room, the line
// placed on its waiting places each frame, and the head sent to a bus of the queue's colour
// that stands at its stop. A request that finds the line empty is kept and answered by the
// next passenger who spawns, so a bus waiting with its door open is not forgotten. When that bus
// closes its door, its kept request lapses and the passengers still on their way to it go back
// to the head of the line, to board the next bus first.
class PassengerManagerMediator final : public ioc::ViewMediator<PassengerManagerView> {
public:
    std::shared_ptr<BusOnStopInSignal> busOnStopInSignal;
    std::shared_ptr<BusOnStopClosedSignal> busOnStopClosedSignal;

    void Inject(ioc::Injector& in) {
        in(busOnStopInSignal);
        in(busOnStopClosedSignal);
    }

    void OnRegister() override;
    void OnRemove() override;

    void SendPassengerToBus(facilities::FacilityModule busColor);
    void TakeBackPassengers(facilities::FacilityModule busColor);

private:
    void Tick();
    void Spawn();
    void Place();

    double time = 0.0;  // game time of the next spawn attempt
    bool _waitingRequest = false;
    // Sent to a bus and not yet boarded (a boarded passenger leaves the scene).
    std::vector<engine::core::Ref<PassengerView>> _onTheirWay;
    engine::core::ListenerId _onUpdate = engine::core::ListenerId::None;
    std::unique_ptr<framework::utilities::ObjectPool> _pool;
};

}  // namespace game::depot

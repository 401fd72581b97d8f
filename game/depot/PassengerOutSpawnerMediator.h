#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "game/depot/OutPassengersSignal.h"
#include "game/depot/PassengerOutSpawnerView.h"
#include "framework/utilities/ObjectPool.h"
#include "ioc/Injector.h"
#include "ioc/Mediator.h"

namespace game::depot {

// Unloads the bus announced at the unload point: one passenger every spawnDelay until the bus
// is empty, then lets the bus go.
class PassengerOutSpawnerMediator final : public ioc::ViewMediator<PassengerOutSpawnerView> {
public:
    std::shared_ptr<OutPassengersSignal> outPassengersSignal;

    void Inject(ioc::Injector& in) { in(outPassengersSignal); }

    void OnRegister() override;
    void OnRemove() override;

    void AttachBus(BusView* bus);

private:
    void Tick();

    double time = 0.0;  // game time of the next passenger out
    bool canSpawn = false;
    engine::core::ListenerId _onUpdate = engine::core::ListenerId::None;
    std::unique_ptr<framework::utilities::ObjectPool> _pool;
};

}  // namespace game::depot

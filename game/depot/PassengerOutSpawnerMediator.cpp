/*
 * Empties one attached bus at a time, driven by the view's frame event. The signal only stores the
 * bus; Tick later creates a passenger in the bus's own look, sends it away and lowers the bus's
 * count. That count is shared with the bus, which derives its empty flag from it in its own
 * update. With 3 aboard and a delay of 0.5, passengers leave at 10.0, 10.5 and 11.0 at the
 * earliest, and a later tick drops the bus.
 */
#include "game/depot/PassengerOutSpawnerMediator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "game/depot/PassengerFactory.h"
#include "game/depot/PassengerView.h"
#include "game/depot/RandomPick.h"

namespace game::depot {

void PassengerOutSpawnerMediator::OnRegister() {
    if (outPassengersSignal) {
        outPassengersSignal->AddListener(this, &PassengerOutSpawnerMediator::AttachBus);
    }
    _onUpdate = View->OnUpdate.Add([this] { Tick(); });
    _pool = std::make_unique<framework::utilities::ObjectPool>(
        View->GetRuntime(), View->passengerTemplate, View->GetTransform());
    _pool->Warm(View->pooledPassengers);
}

void PassengerOutSpawnerMediator::OnRemove() {
    if (outPassengersSignal) {
        outPassengersSignal->RemoveListener(this, &PassengerOutSpawnerMediator::AttachBus);
    }
    View->OnUpdate.Remove(_onUpdate);
    _pool.reset();
}

void PassengerOutSpawnerMediator::AttachBus(BusView* bus) {
    View->currentBus = engine::core::Ref<BusView>(bus);
}

void PassengerOutSpawnerMediator::Tick() {
    if (BusView* bus = View->currentBus.Get()) {
        canSpawn = !bus->isEmpty;
        // Tests the count itself because isEmpty is refreshed only in the bus's update and can lag
        // behind it.
        if (bus->currentPassengersCount == 0) {
            View->currentBus.Reset();
        }
    }
    engine::core::Runtime& runtime = View->GetRuntime();
    const double now = runtime.GetTime().GameTime();
    if (!canSpawn || now < time) {
        return;
    }
    time = now + View->spawnDelay;
    // Read again because the bus may just have been dropped while canSpawn is still true; canSpawn
    // keeps its last value when no bus is attached.
    BusView* bus = View->currentBus.Get();
    if (bus == nullptr || bus->currentPassengersCount <= 0) {
        return;
    }
    const engine::math::Vector3 at =
        View->spawnPoint ? View->spawnPoint->GetPosition() : View->GetTransform().GetPosition();
    PassengerView* passenger = PassengerFactory::Create(
        runtime, *_pool, View->passengerParent.Get(), at,
        engine::math::EulerDegrees({0.0f, -90.0f, 0.0f}),
        {&bus->passengerMeshes, bus->charMaterial},
        "PassengerOutSpawnerView", View->GetGameObject());
    if (passenger == nullptr) {
        return;
    }
    // On the way to an away point (or standing, without one).
    passenger->destinationPoint =
        View->awayPoints.empty()
            ? nullptr
            : View->awayPoints[RandomPick::Index(runtime, View->awayPoints.size())];
    // Lowered only after a passenger was really made; a failed creation leaves the count alone and
    // is tried again after the delay.
    --bus->currentPassengersCount;
    if (auto* trace = runtime.GetSystem<engine::core::Trace>(); trace && trace->IsOpen()) {
        trace->Emit("passenger-out", {{"color", engine::serial::EnumName(bus->busColor)},
                                      {"bus", bus->GetGameObject().GetName()}});
    }
}

}  // namespace game::depot

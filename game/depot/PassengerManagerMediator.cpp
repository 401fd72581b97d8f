/*
 * Keeps three things in step: the line of waiting passengers, its count, and the list of those
 * sent to a bus but not yet aboard. Signals move passengers between the line and that list, and
 * the view's frame event drives spawning and placing. Each change to the line changes
 * currentPassengersCount with it, because spawning compares that count with the capacity. A bus's
 * request is served at once from the head of the line, or else by the next spawn.
 */
#include "game/depot/PassengerManagerMediator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "game/depot/PassengerFactory.h"

namespace game::depot {

void PassengerManagerMediator::OnRegister() {
    if (busOnStopInSignal) {
        busOnStopInSignal->AddListener(this, &PassengerManagerMediator::SendPassengerToBus);
    }
    if (busOnStopClosedSignal) {
        busOnStopClosedSignal->AddListener(this, &PassengerManagerMediator::TakeBackPassengers);
    }
    time = 0.0;
    _pool = std::make_unique<framework::utilities::ObjectPool>(
        View->GetRuntime(), View->passengerTemplate, View->GetTransform());
    _pool->Warm(View->pooledPassengers);
    // The line may hold one more than its capacity for a while (TakeBackPassengers).
    const auto line = static_cast<size_t>(std::max(View->maxPassengersCount, 0)) + 1;
    View->passengers.reserve(line);
    _onTheirWay.reserve(line);
    _onUpdate = View->OnUpdate.Add([this] { Tick(); });
}

void PassengerManagerMediator::OnRemove() {
    if (busOnStopInSignal) {
        busOnStopInSignal->RemoveListener(this, &PassengerManagerMediator::SendPassengerToBus);
    }
    if (busOnStopClosedSignal) {
        busOnStopClosedSignal->RemoveListener(this, &PassengerManagerMediator::TakeBackPassengers);
    }
    // Tick uses the pool, so it is unhooked before the pool goes away.
    View->OnUpdate.Remove(_onUpdate);
    _pool.reset();
}

void PassengerManagerMediator::SendPassengerToBus(facilities::FacilityModule busColor) {
    if (busColor != View->color) {
        return;
    }
    if (View->passengers.empty()) {
        _waitingRequest = true;
        return;
    }
    PassengerView* head = View->passengers.front().Get();
    if (head != nullptr) {
        head->destinationPoint = View->toBusPoint;
        head->calledToBus = true;
        // Passengers who have boarded leave null references here; dropping them on each send keeps
        // the list from growing.
        std::erase_if(_onTheirWay, [](const engine::core::Ref<PassengerView>& p) { return !p; });
        _onTheirWay.emplace_back(head);
    }
    View->passengers.erase(View->passengers.begin());
    // The count follows the entries of the line, so it drops even if the removed reference was
    // null.
    --View->currentPassengersCount;
}

void PassengerManagerMediator::TakeBackPassengers(facilities::FacilityModule busColor) {
    if (busColor != View->color) {
        return;
    }
    // Otherwise the next passenger to spawn would be sent to a bus whose door is already shut.
    _waitingRequest = false;
    auto& line = View->passengers;
    // Back in the order they were sent; the line may hold one more than its capacity for a
    // while, which only pauses the spawning.
    for (auto sent = _onTheirWay.rbegin(); sent != _onTheirWay.rend(); ++sent) {
        // Walking backwards while inserting at the front keeps the order: with A and B sent and C
        // waiting, B goes in first and then A, giving A, B, C.
        PassengerView* passenger = sent->Get();
        // A passenger already marked for destruction can still be reached through its reference,
        // but must not be counted in the line again.
        if (passenger == nullptr || passenger->GetGameObject().IsDestroyPending()) {
            continue;
        }
        passenger->calledToBus = false;
        line.insert(line.begin(), *sent);
        ++View->currentPassengersCount;
    }
    _onTheirWay.clear();
}

void PassengerManagerMediator::Tick() {
    Spawn();
    Place();
}

void PassengerManagerMediator::Spawn() {
    const double now = View->GetRuntime().GetTime().GameTime();
    if (now < time) {
        return;
    }
    // Set before the capacity check, so a full line also waits out the delay: with a delay of 2,
    // an attempt at 10 that finds no room is followed by one at 12, even if a place frees at 10.5.
    // Counting from now also avoids a burst of spawns after a long frame.
    time = now + View->spawnDelay;
    if (View->currentPassengersCount >= View->maxPassengersCount) {
        return;
    }
    const engine::math::Vector3 at =
        View->spawnPoint ? View->spawnPoint->GetPosition() : View->GetTransform().GetPosition();
    PassengerView* passenger = PassengerFactory::Create(
        View->GetRuntime(), *_pool, View->charactersParent.Get(), at,
        engine::math::Quaternion(1.0f, 0.0f, 0.0f, 0.0f), {&View->passengersMeshes, View->charMat},
        "PassengerManagerView", View->GetGameObject());
    if (passenger == nullptr) {
        return;
    }
    passenger->color = View->color;
    ++View->currentPassengersCount;
    View->passengers.emplace_back(passenger);
    if (auto* trace = View->GetRuntime().GetSystem<engine::core::Trace>();
        trace && trace->IsOpen()) {
        trace->Emit("passenger-spawned", {{"color", engine::serial::EnumName(View->color)}});
    }
    // A bus that asked while the line was empty still waits at its stop with its door open.
    if (_waitingRequest) {
        _waitingRequest = false;
        SendPassengerToBus(View->color);
    }
}

void PassengerManagerMediator::Place() {
    auto& line = View->passengers;
    // A passenger taken out of the scene while waiting leaves a gap the line closes.
    const auto gone = std::remove_if(line.begin(), line.end(),
                                     [](const engine::core::Ref<PassengerView>& p) { return !p; });
    // Must run before the erase, which invalidates the iterators it subtracts.
    View->currentPassengersCount -= static_cast<int>(line.end() - gone);
    line.erase(gone, line.end());
    const auto& places = View->queuePoints;
    if (places.empty()) {
        return;
    }
    for (size_t i = 0; i < line.size(); ++i) {
        // Passengers beyond the last place share it: with 3 places, a line of 5 gets the indices
        // 0, 1, 2, 2, 2. The empty check above keeps size() - 1 from wrapping around.
        line[i]->destinationPoint = places[std::min(i, places.size() - 1)];
    }
}

}  // namespace game::depot

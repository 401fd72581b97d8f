/*
 * Runs each bus round a closed loop as a state machine whose state lives on the bus: currentPart
 * selects the handler, currentPath and the two path distances say where it drives, ticking and
 * time measure its waits. GetNextPoint enters the same handler again while the bus stands, so a
 * handler returns early until its conditions hold and then starts the next leg. An isBusy flag is
 * taken as a bus sets off and cleared by a later handler, so a bus that is blocked ahead keeps its
 * place locked. StartBuses and parked buses share one gate into the loop.
 */
#include "game/depot/PathControllerView.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "framework/sound/ContextSoundService.h"

namespace game::depot {

namespace {

using engine::core::Ref;
using facilities::FacilityModule;

// Timings of the circuit, in seconds.
constexpr float InitialStartWait = 2.0f;
constexpr float StartSpacing = 5.0f;
// Counted on the bus's stopwatch from the call that raises the barrier. The 2 s turn is over 3 s
// before the bus may pass.
constexpr float BarrierWait = 5.0f;
constexpr float BarrierTurn = 2.0f;
constexpr float BarrierCloseDelay = 3.0f;
constexpr float DoorToUnloading = 0.8f;
constexpr float DoorCloseToLeaveUnload = 0.8f;
constexpr float WashTime = 5.0f;
constexpr float LiftMove = 1.5f;
constexpr float LiftHold = 2.0f;
// Up, hold and down take 1.5 + 2 + 1.5 = 5 s, so the bus moves to its next step 0.5 s after the
// lift is down.
constexpr float LiftRide = 5.5f;
constexpr float ColorHold = 10.0f;
constexpr float ChargeTime = 5.0f;
constexpr float DoorCloseToLeaveStop = 1.0f;
constexpr float ParkTime = 20.0f;

// Heights of the authored lift model: the bus, the platform and the column's scale.
constexpr float BusUp = 3.16f;
constexpr float BusDown = 0.81f;
constexpr float PlatformUp = 2.79f;
constexpr float PlatformDown = 0.19f;
constexpr float ColumnUp = 1.0f;
constexpr float ColumnDown = 0.2f;

constexpr float AtTargetDistance = 0.1f;

// Keeps the order of the remaining entries, which the queues depend on. A bus that is not in the
// list changes nothing.
void Remove(PathControllerView::BusList& list, const BusView& bus) {
    auto found = std::find_if(list.begin(), list.end(),
                              [&](const Ref<BusView>& entry) { return entry.Get() == &bus; });
    if (found != list.end()) {
        list.erase(found);
    }
}

bool IsFirst(const PathControllerView::BusList& list, const BusView& bus) {
    return !list.empty() && list.front().Get() == &bus;
}

void SetActive(engine::core::GameObject* object, bool active) {
    if (object != nullptr) {
        object->SetActive(active);
    }
}

}  // namespace

void PathControllerView::Start() {
    View::Start();
    _sounds = framework::sound::ContextSoundService(GetGameObject());
    // The lists never hold more buses than the depot has, so they never grow while it runs.
    for (BusList* list : {&busesAtStart, &busesUnload, &busesInQueueToStops, &busOnRedStop,
                          &busOnBlueStop, &busOnYellowStop, &busesOnStops}) {
        list->reserve(allBuses.size());
    }
    // Every curve is sampled now, at load, rather than by the first bus to drive it.
    ForEachPath([](const char*, const PathRef& path) {
        if (path && path->pathCurve) {
            path->pathCurve->Path();
        }
    });
    StartRoutine(StartBuses());
}

void PathControllerView::Update() {
    // startDelay begins at 0, so nothing holds the gate shut at first. Once open, it stays open
    // until BusSetToStart lets a bus in.
    if (GetRuntime().GetTime().GameTime() >= startDelay) {
        canToStart = true;
    }
}

void PathControllerView::GetNextPoint(BusView& bus) {
    // currentPart is the leg the bus is on, so ToWash, for instance, runs BusToElevator, which
    // times the wash and then sends the bus to the lift.
    switch (bus.currentPart) {
        case PartOfPath::AtStart:
            BusAtStart(bus);
            break;
        case PartOfPath::ToUnload:
            BusToWash(bus);
            break;
        case PartOfPath::ToWash:
            BusToElevator(bus);
            break;
        case PartOfPath::ToElevator:
            BusFix(bus);
            break;
        case PartOfPath::ToColorCharge:
            BusToColorCharge(bus);
            break;
        case PartOfPath::ToCharge:
            BusToCharge(bus);
            break;
        case PartOfPath::StopsQueue:
            BusToStopsQueue(bus);
            break;
        case PartOfPath::ToStops:
            BusFromStopToExit(bus);
            break;
        case PartOfPath::FromStopsToExit:
            BusToExit(bus);
            break;
        case PartOfPath::ToExit:
            BusToStart(bus);
            break;
    }
}

engine::core::Routine PathControllerView::StartBuses() {
    co_await engine::core::WaitForSeconds{InitialStartWait};
    // Every bus in list order, 5 s apart, each when the gate is open. A bus whose object is
    // switched off (one not bought) is passed over; it joins once it is switched on.
    while (true) {
        BusView* bus = FirstWaitingBus();
        // A refusal is retried on the next frame. With a toStartDelay of 8, the routine pauses 5 s
        // after a start, then asks every frame for about 3 s until the gate opens.
        if (bus != nullptr && BusSetToStart(*bus)) {
            co_await engine::core::WaitForSeconds{StartSpacing};
        } else {
            co_await engine::core::NextFrame{};
        }
    }
}

BusView* PathControllerView::FirstWaitingBus() const {
    for (const Ref<BusView>& entry : allBuses) {
        // A bus already on the circuit is never placed at the start a second time.
        BusView* bus = entry.Get();
        // An unset currentPath marks a bus never placed, since BusSetToStart fills it and later
        // steps only replace it. Placed buses go to the back of the list: with A switched off in
        // A, B, C, starting B gives A, C, B, and C is next.
        if (bus != nullptr && !bus->currentPath && bus->IsActiveAndEnabled()) {
            return bus;
        }
    }
    return nullptr;
}

bool PathControllerView::BusSetToStart(BusView& bus) {
    if (!canToStart || !startPath) {
        return false;
    }
    // Closing the gate and setting its next opening together admits one bus per interval: after a
    // start at game time 12 with toStartDelay 5, the next can enter from 17. The start routine and
    // the parked buses both come through here.
    canToStart = false;
    startDelay = GetRuntime().GetTime().GameTime() + toStartDelay;
    bus.onPath = true;
    // Taken out before it is appended again, so the list keeps its size and its reserved storage.
    Remove(allBuses, bus);
    busesAtStart.emplace_back(&bus);
    bus.currentPath = startPath;
    // Target and position start equal. BusAtStart then sets the real target from the bus's place
    // in the queue.
    bus.targetPointOfPath = 0.0f;
    bus.currentPointOfPath = 0.0f;
    allBuses.emplace_back(&bus);
    return true;
}

void PathControllerView::BusAtStart(BusView& bus) {
    if (!startPath) {
        return;
    }
    // Whichever bus asks refreshes the targets of the whole queue: index 0 gets PointAt(0), index
    // 1 gets PointAt(1). When the head leaves, the indexes shift and the next refresh moves the
    // others up.
    for (size_t i = 0; i < busesAtStart.size(); ++i) {
        if (BusView* queued = busesAtStart[i].Get()) {
            queued->targetPointOfPath = startPath->PointAt(i);
        }
    }
    if (std::fabs(bus.currentPointOfPath - startPath->TargetPoint()) <= AtTargetDistance) {
        BusToUnload(bus);
    }
}

void PathControllerView::BusToUnload(BusView& bus) {
    // The first call with unloadPath free starts the stopwatch and raises the barrier, calls
    // during the next 5 s return here, and a later one sends the bus off. While unloadPath is
    // busy, the barrier wait does not begin.
    if (!unloadPath || (bus.ticking && bus.time < BarrierWait) || unloadPath->isBusy) {
        return;
    }
    bus.ticking = true;
    RotateBarrier(90.0f);
    if (bus.time < BarrierWait) {
        return;
    }
    // Held until BusToWash gets a free wash path, so the next bus stays at the barrier until then.
    unloadPath->isBusy = true;
    bus.ResetStopwatch();
    SendAlong(bus, *unloadPath);
    bus.currentPart = PartOfPath::ToUnload;
    busesUnload.emplace_back(&bus);
    Remove(busesAtStart, bus);
    // Tested after the removal, so it holds when this was the last queued bus. With others
    // waiting, the barrier stays up until a loaded bus opens its door in BusToWash.
    if (busesAtStart.empty()) {
        After(BarrierCloseDelay, GetGameObject(), [this] { RotateBarrier(0.0f); });
    }
}

void PathControllerView::BusToWash(BusView& bus) {
    // Three stages, told apart by isEmpty, ticking and time: a loaded bus opens its door, closes
    // it once empty, and leaves when time is back at 0. A bus that arrives empty with time at 0
    // goes straight to the last stage.
    if (!bus.isEmpty && !bus.ticking && bus.inPoint) {
        bus.ticking = true;
        PlayDoor(bus, true);
        Ref<BusView> unloading(&bus);
        // Listeners hear of the bus 0.8 s after the door starts to open.
        After(DoorToUnloading, bus.GetGameObject(), [unloading] {
            if (BusView* target = unloading.Get()) {
                target->OnBusOnOutStop.Invoke();
            }
        });
        RotateBarrier(0.0f);
    }
    if (bus.isEmpty && bus.ticking && bus.time > 0.0f) {
        // ticking goes off but time stays above 0, which keeps the check below from passing until
        // the delayed call zeroes it 0.8 s later.
        bus.ticking = false;
        PlayDoor(bus, false);
        Ref<BusView> closing(&bus);
        After(DoorCloseToLeaveUnload, bus.GetGameObject(), [closing] {
            if (BusView* target = closing.Get()) {
                target->time = 0.0f;
            }
        });
    }
    if (!bus.isEmpty || bus.ticking || bus.time > 0.0f) {
        return;
    }
    Lane lane = LaneOf(bus.busColor);
    // The bus still holds unloadPath while it waits here, so a red bus whose wash is busy also
    // holds up a blue one behind it.
    if (!Require(lane.wash, bus, "wash path") || lane.wash->isBusy) {
        return;
    }
    bus.currentPath = Ref<PathView>(lane.wash);
    Remove(busesUnload, bus);
    if (unloadPath) {
        unloadPath->isBusy = false;
    }
    // Covers the wash, the lift and the hold after it, until BusToColorCharge clears it, so one
    // bus per colour is in that stretch at a time.
    lane.wash->isBusy = true;
    bus.currentPart = PartOfPath::ToWash;
    bus.targetPointOfPath = lane.wash->TargetPoint();
    bus.currentPointOfPath = 0.0f;
}

void PathControllerView::BusToElevator(BusView& bus) {
    if (!AtTarget(bus)) {
        return;
    }
    Lane lane = LaneOf(bus.busColor);
    // ticking is still false on the first call at the target, so the brushes restart from the
    // beginning once and not on every call.
    if (!bus.ticking) {
        for (engine::anim::Animator* brush : {lane.brush, lane.brush2}) {
            if (brush != nullptr) {
                brush->Play("BrushOn", 0, 0.0f);
            }
        }
    }
    bus.ticking = true;
    if (bus.time <= WashTime || !Require(lane.elevator, bus, "elevator path")) {
        return;
    }
    bus.currentPath = Ref<PathView>(lane.elevator);
    // Stays off during the ride and the hold; BusToColorCharge switches it on again.
    SetActive(lane.liftTrigger, false);
    bus.currentPart = PartOfPath::ToElevator;
    bus.ResetStopwatch();
    bus.targetPointOfPath = lane.elevator->TargetPoint();
    bus.currentPointOfPath = 0.0f;
}

void PathControllerView::BusFix(BusView& bus) {
    // onPath doubles as a run-once guard: cleared below and set again when the ride ends, so calls
    // during the 5.5 s do not start a second ride.
    if (!AtTarget(bus) || !bus.onPath) {
        return;
    }
    bus.onPath = false;
    Lane lane = LaneOf(bus.busColor);
    if (engine::tween::TweenManager* tweens = Tweens(); tweens != nullptr && lane.known) {
        using engine::tween::Axis;
        // Up, held, and down again: each object's out and back tweens in one timeline.
        auto ride = [&](engine::core::Transform& target, bool scale, float up, float down) {
            engine::tween::Sequence sequence = tweens->CreateSequence();
            sequence.Append(scale ? tweens->LocalScale(target, Axis::Y, up, LiftMove)
                                  : tweens->LocalPosition(target, Axis::Y, up, LiftMove));
            sequence.AppendInterval(LiftHold);
            sequence.Append(scale ? tweens->LocalScale(target, Axis::Y, down, LiftMove)
                                  : tweens->LocalPosition(target, Axis::Y, down, LiftMove));
            sequence.SetLink(target.GetGameObject());
        };
        if (lane.elevatorColumn != nullptr) {
            ride(lane.elevatorColumn->GetTransform(), true, ColumnUp, ColumnDown);
        }
        ride(bus.GetTransform(), false, BusUp, BusDown);
        if (lane.elevatorPlatform != nullptr) {
            ride(lane.elevatorPlatform->GetTransform(), false, PlatformUp, PlatformDown);
        }
    }
    PlaySoundAt(sound::GameSound::Lift, bus.GetGameObject());
    Ref<BusView> riding(&bus);
    Ref<PathControllerView> controller(this);
    // The second lift sound comes at 1.5 + 2 = 3.5 s, as the descent begins.
    After(LiftMove + LiftHold, bus.GetGameObject(), [riding, controller] {
        if (BusView* target = riding.Get(); target != nullptr && controller) {
            controller->PlaySoundAt(sound::GameSound::Lift, target->GetGameObject());
        }
    });
    // This call, not the end of the tweens, moves the bus to its next step. currentPath stays as
    // it is, so the bus remains at the lift for the hold.
    After(LiftRide, bus.GetGameObject(), [riding, controller] {
        BusView* target = riding.Get();
        PathControllerView* self = controller.Get();
        if (target == nullptr || self == nullptr) {
            return;
        }
        // Starts the stopwatch that BusToColorCharge compares with its 10 s hold.
        target->ticking = true;
        target->onPath = true;
        target->currentPart = PartOfPath::ToColorCharge;
        target->EnableAllTriggers(true);
        SetActive(self->LaneOf(target->busColor).crystal, true);
    });
}

void PathControllerView::BusToColorCharge(BusView& bus) {
    // isClicked keeps the bus here for as long as it is set, even past the 10 s.
    if ((bus.ticking && bus.time < ColorHold) || bus.isClicked) {
        return;
    }
    bus.ResetStopwatch();
    // The switches come before the busy test, so a bus waiting for toChargePath already has its
    // triggers and crystal off. Later calls set the same values again.
    bus.EnableAllTriggers(false);
    Lane lane = LaneOf(bus.busColor);
    SetActive(lane.crystal, false);
    SetActive(lane.liftTrigger, true);
    if (!toChargePath || toChargePath->isBusy || !Require(lane.charge, bus, "charge path")) {
        return;
    }
    // Taken before the bus enters its colour's own charge path, so the lock covers that path and
    // the shared one after it, for buses of all colours.
    toChargePath->isBusy = true;
    bus.currentPath = Ref<PathView>(lane.charge);
    if (lane.wash != nullptr) {
        lane.wash->isBusy = false;
    }
    bus.currentPart = PartOfPath::ToCharge;
    bus.targetPointOfPath = lane.charge->TargetPoint();
    bus.currentPointOfPath = 0.0f;
}

void PathControllerView::BusToCharge(BusView& bus) {
    if (!AtTarget(bus) || !toChargePath) {
        return;
    }
    // ToCharge spans two paths. At the end of the colour's path the bus is sent along the shared
    // one with its part unchanged, so the next arrival gets past this test to the charging below.
    if (bus.currentPath != toChargePath) {
        SendAlong(bus, *toChargePath);
        return;
    }
    if (!bus.ticking && chargeParticle) {
        chargeParticle->Play();
    }
    bus.ticking = true;
    if (bus.time <= ChargeTime || !toStopsQueuePath) {
        return;
    }
    // Given up without checking ahead, because the stops queue is ordered by its list and has no
    // busy test.
    toChargePath->isBusy = false;
    bus.currentPart = PartOfPath::StopsQueue;
    bus.currentPath = toStopsQueuePath;
    // The place in this list decides the target distance, which BusToStopsQueue assigns.
    busesInQueueToStops.emplace_back(&bus);
    bus.currentPointOfPath = 0.0f;
    if (chargeParticle) {
        chargeParticle->Stop();
    }
    bus.ResetStopwatch();
}

void PathControllerView::BusToStopsQueue(BusView& bus) {
    if (!toStopsQueuePath) {
        return;
    }
    // Moves the queue up by index, as BusAtStart does for the start path.
    for (size_t i = 0; i < busesInQueueToStops.size(); ++i) {
        if (BusView* queued = busesInQueueToStops[i].Get()) {
            queued->targetPointOfPath = toStopsQueuePath->PointAt(i);
        }
    }
    if (std::fabs(bus.currentPointOfPath - toStopsQueuePath->TargetPoint()) <= AtTargetDistance) {
        BusToStop(bus);
    }
}

void PathControllerView::BusToStop(BusView& bus) {
    Lane lane = LaneOf(bus.busColor);
    // A busy stop holds the head of the queue, and every bus behind it.
    if (!Require(lane.stop, bus, "stop path") || lane.stop->isBusy) {
        return;
    }
    bus.currentPath = Ref<PathView>(lane.stop);
    // stopList needs no null test: LaneOf fills it together with the paths, so it is set whenever
    // the stop path is.
    lane.stopList->emplace_back(&bus);
    bus.currentPart = PartOfPath::ToStops;
    bus.targetPointOfPath = lane.stop->TargetPoint();
    bus.currentPointOfPath = 0.0f;
    Remove(busesInQueueToStops, bus);
    // Joined when the bus sets off for its stop, so buses leave in the order they left the queue,
    // not in the order they fill up.
    busesOnStops.emplace_back(&bus);
    lane.stop->isBusy = true;
}

void PathControllerView::BusFromStopToExit(BusView& bus) {
    // A stop without a running passenger queue (one not bought) has nobody to board: the bus
    // opens no door there and leaves as a full bus does.
    const bool queue = bus.HasQueueAtStop();
    // ticking stands for an open door here. A bus that arrives full never opens it and goes on to
    // the departure checks.
    if (bus.inPoint && !bus.ticking && !bus.isFull && queue) {
        bus.OnBusOnStop.Invoke();
        bus.ticking = true;
        PlayDoor(bus, true);
    }
    if (bus.isFull && bus.ticking) {
        // As at the unload point, time stays above 0 until the delayed call clears it 1 s later,
        // and that holds back the departure.
        bus.ticking = false;
        PlayDoor(bus, false);
        bus.OnBusOnStopClosed.Invoke();
        Ref<BusView> closing(&bus);
        After(DoorCloseToLeaveStop, bus.GetGameObject(), [closing] {
            if (BusView* target = closing.Get()) {
                target->time = 0.0f;
            }
        });
    }
    const bool boarded = !queue || (bus.isFull && !bus.isEmpty);
    // If red set off for its stop before blue, a full blue bus waits with its door shut until red
    // has gone.
    if (!boarded || !IsFirst(busesOnStops, bus) || !toExitPath || toExitPath->isBusy ||
        bus.time > 0.0f) {
        return;
    }
    Lane lane = LaneOf(bus.busColor);
    if (!Require(lane.exit, bus, "exit lane")) {
        return;
    }
    bus.currentPath = Ref<PathView>(lane.exit);
    PlaySoundAt(sound::GameSound::Horn, bus.GetGameObject());
    if (lane.stop != nullptr) {
        lane.stop->isBusy = false;
    }
    Remove(*lane.stopList, bus);
    bus.currentPart = PartOfPath::FromStopsToExit;
    bus.targetPointOfPath = lane.exit->TargetPoint();
    bus.currentPointOfPath = 0.0f;
    Remove(busesOnStops, bus);
    // Guards the three coloured exit paths as one: it is set as a bus leaves its stop and cleared
    // by BusToExit at the end of that path.
    toExitPath->isBusy = true;
}

void PathControllerView::BusToExit(BusView& bus) {
    if (!toExitPath) {
        return;
    }
    // Cleared as the bus starts along toExitPath, so another bus may leave its stop while this one
    // drives on to park.
    toExitPath->isBusy = false;
    bus.currentPart = PartOfPath::ToExit;
    SendAlong(bus, *toExitPath);
    bus.ResetStopwatch();
}

void PathControllerView::BusToStart(BusView& bus) {
    if (!AtTarget(bus)) {
        return;
    }
    bus.ticking = true;
    if (bus.time < ParkTime) {
        return;
    }
    // A closed gate keeps the bus parked; it asks again on its next frame.
    if (!BusSetToStart(bus)) {
        return;
    }
    bus.currentPart = PartOfPath::AtStart;
    bus.ResetStopwatch();
}

// Collects one colour's members as raw pointers for use within the current step. The initialisers
// are positional and must follow the field order of Lane: redElevator becomes the column,
// redElevator_2 the platform. For another colour the paths are null, which Require turns into a
// wait.
PathControllerView::Lane PathControllerView::LaneOf(facilities::FacilityModule color) {
    Lane lane;
    switch (color) {
        case facilities::FacilityModule::RedBus:
            lane = {toWashRedPath.Get(),
                    toElevatorRedPath.Get(),
                    toChargeRedPath.Get(),
                    toStopRedPath.Get(),
                    toExitRedPath.Get(),
                    redElevator.Get(),
                    redElevator_2.Get(),
                    redBrush.Get(),
                    redBrush_2.Get(),
                    redCrystal.Get(),
                    redLiftTrigger.Get(),
                    &busOnRedStop,
                    true};
            break;
        case facilities::FacilityModule::BlueBus:
            lane = {toWashBluePath.Get(),
                    toElevatorBluePath.Get(),
                    toChargeBluePath.Get(),
                    toStopBluePath.Get(),
                    toExitBluePath.Get(),
                    blueElevator.Get(),
                    blueElevator_2.Get(),
                    blueBrush.Get(),
                    blueBrush_2.Get(),
                    blueCrystal.Get(),
                    blueLiftTrigger.Get(),
                    &busOnBlueStop,
                    true};
            break;
        case facilities::FacilityModule::YellowBus:
            lane = {toWashYellowPath.Get(),
                    toElevatorYellowPath.Get(),
                    toChargeYellowPath.Get(),
                    toStopYellowPath.Get(),
                    toExitYellowPath.Get(),
                    yellowElevator.Get(),
                    yellowElevator_2.Get(),
                    yellowBrush.Get(),
                    yellowBrush_2.Get(),
                    yellowCrystal.Get(),
                    yellowLiftTrigger.Get(),
                    &busOnYellowStop,
                    true};
            break;
        default:
            break;
    }
    return lane;
}

// A bus without a path is never at its target. The gap counts on both sides: 3.95 and 4.05 both
// match a target of 4.
bool PathControllerView::AtTarget(const BusView& bus) {
    const PathView* path = bus.currentPath.Get();
    return path != nullptr &&
           std::fabs(bus.currentPointOfPath - path->TargetPoint()) <= AtTargetDistance;
}

void PathControllerView::SendAlong(BusView& bus, PathView& path) {
    bus.currentPath = Ref<PathView>(&path);
    bus.targetPointOfPath = path.TargetPoint();
    bus.currentPointOfPath = 0.0f;
}

bool PathControllerView::Require(const PathView* path, const BusView& bus, std::string_view what) {
    if (path != nullptr) {
        return true;
    }
    // A bus is listed once, whatever path it lacked, so a second missing path of the same bus is
    // not logged. The stored pointers are only compared.
    if (std::find(_warnedBuses.begin(), _warnedBuses.end(), &bus) == _warnedBuses.end()) {
        _warnedBuses.push_back(&bus);
        engine::core::Log::Warning("PathControllerView: bus '" + bus.GetGameObject().GetName() +
                                   "' of colour " +
                                   std::string(engine::serial::EnumName(bus.busColor)) +
                                   " has no " + std::string(what) + "; it waits");
    }
    return false;
}

void PathControllerView::PlayDoor(BusView& bus, bool open) {
    // The animator is optional; the sound and the trace event follow either way.
    if (bus.busAnimator) {
        bus.busAnimator->Play(open ? "DoorOpen" : "DoorClose", 0, 0.0f);
    }
    PlaySoundAt(sound::GameSound::Door, bus.GetGameObject());
    if (auto* trace = GetRuntime().GetSystem<engine::core::Trace>(); trace && trace->IsOpen()) {
        trace->Emit(open ? "door-open" : "door-close", {{"bus", bus.GetGameObject().GetName()}});
    }
}

void PathControllerView::RotateBarrier(float degreesZ) {
    engine::tween::TweenManager* tweens = Tweens();
    if (tweens == nullptr || !inBarrier) {
        return;
    }
    // Holds the angle last asked for, not the one reached. When both the delayed call and
    // BusToWash lower the barrier, the second request makes no sound.
    if (degreesZ != _barrierAngle) {
        _barrierAngle = degreesZ;
        PlaySoundAt(sound::GameSound::Barrier, *inBarrier);
    }
    tweens->LocalEulerAngles(inBarrier->GetTransform(), engine::math::Vector3(0.0f, 0.0f, degreesZ),
                             BarrierTurn);
}

void PathControllerView::PlaySoundAt(sound::GameSound sound, engine::core::GameObject& at) {
    if (_sounds != nullptr) {
        _sounds->PlaySound(framework::api::sound::SoundEnumValue::Of(sound),
                           engine::core::Ref<engine::core::Transform>(&at.GetTransform()));
    }
}

void PathControllerView::After(float seconds, const engine::core::Object& owner,
                               engine::tween::InlineFunction<void()> call) {
    engine::tween::TweenManager* tweens = Tweens();
    // Without a manager the call is dropped, and the step that depends on it does not happen.
    if (tweens == nullptr) {
        return;
    }
    tweens->DelayedCall(seconds, std::move(call), true).SetLink(owner);
}

engine::tween::TweenManager* PathControllerView::Tweens() {
    // Looked up on each call until found, then cached; the error is logged only the first time.
    if (_tweens == nullptr) {
        _tweens = GetRuntime().GetSystem<engine::tween::TweenManager>();
        if (_tweens == nullptr && !_warnedTweens) {
            engine::core::Log::Error(
                "PathControllerView: the runtime has no tween manager; the depot cannot run");
            _warnedTweens = true;
        }
    }
    return _tweens;
}

}  // namespace game::depot

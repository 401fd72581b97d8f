/*
 * Advances a bus along its curve by distance and hands control to the route controller while the
 * bus stands at its target. A frame first refreshes the full and empty flags and the stopwatch,
 * then may call GetNextPoint, and after that traces, switches the engine sound and moves. The
 * controller receives the bus itself and can change its path, target and step, so the later stages
 * work on whatever it left. A bus without a path skips the whole frame, stopwatch included.
 */
#include "game/depot/BusView.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/path/VertexPath.h"
#include "framework/sound/ContextSoundService.h"
#include "game/depot/PathControllerView.h"
#include "game/sound/GameSound.h"

namespace game::depot {

namespace {

// A bus this close to its target distance stands at it.
constexpr float AtPointDistance = 0.1f;

}  // namespace

void BusView::EnableAllTriggers(bool state) {
    for (const auto& trigger : facilitiesTriggers) {
        if (trigger) {
            trigger->SetActive(state);
        }
    }
    if (crystal) {
        crystal->SetActive(state);
    }
}

void BusView::ResetStopwatch() {
    ticking = false;
    time = 0.0f;
}

bool BusView::HasQueueAtStop() const {
    const PassengerManagerView* queue = stopQueue.Get();
    return queue == nullptr || queue->IsActiveAndEnabled();
}

void BusView::ReportStep() {
    const PathView* path = currentPath.Get();
    if (path == _reportedPath && currentPart == _reportedPart) {
        return;
    }
    // Remembered even while no trace is open, so a change made during that time is not emitted
    // later when one opens.
    _reportedPath = path;
    _reportedPart = currentPart;
    auto* trace = GetRuntime().GetSystem<engine::core::Trace>();
    if (trace == nullptr || !trace->IsOpen()) {
        return;
    }
    trace->Emit("bus-step", {{"bus", GetGameObject().GetName()},
                             {"color", engine::serial::EnumName(busColor)},
                             {"step", engine::serial::EnumName(currentPart)},
                             {"path", path ? nlohmann::ordered_json(path->GetGameObject().GetName())
                                           : nlohmann::ordered_json()}});
}

void BusView::Start() {
    View::Start();
    _sounds = framework::sound::ContextSoundService(GetGameObject());
    EnableAllTriggers(false);
}

void BusView::Update() {
    if (!currentPath) {
        return;
    }
    // At or above capacity counts as full, so a bus authored with more passengers than seats
    // still closes its door and leaves.
    isFull = currentPassengersCount >= maxPassengersCount;
    isEmpty = currentPassengersCount == 0;
    const float deltaTime = GetRuntime().GetTime().DeltaTime();
    if (ticking) {
        time += deltaTime;
    }
    // Measured before the controller can choose a new target: with a target of 10, a bus at 9.95
    // stands and one at 9.8 still drives.
    const bool atPoint = std::fabs(currentPointOfPath - targetPointOfPath) < AtPointDistance;
    if (atPoint) {
        if (PathControllerView* controller = pathController.Get()) {
            controller->GetNextPoint(*this);
        }
    }
    inPoint = atPoint;
    ReportStep();
    // A bus sent on in this frame still counts as standing here, so its engine starts in the next
    // frame at the earliest.
    SoundEngine(onPath && !atPoint);
    // Checked again because GetNextPoint can change both values, and MoveBus dereferences the
    // path.
    if (!onPath || !currentPath) {
        return;
    }
    // The step ends at the target instead of passing it: from 9.5 towards 10 at speed 4, a frame
    // of 0.25 s allows 1 but moves 0.5.
    currentPointOfPath =
        engine::math::MoveTowards(currentPointOfPath, targetPointOfPath, speed * deltaTime);
    MoveBus();
}

void BusView::SoundEngine(bool driving) {
    // Acts only on a change, otherwise a driving bus would start another loop in each frame.
    if (driving == _driving || _sounds == nullptr) {
        return;
    }
    _driving = driving;
    const auto engine = framework::api::sound::SoundEnumValue::Of(sound::GameSound::Engine);
    const engine::core::Ref<engine::core::Transform> here(&GetTransform());
    if (driving) {
        _sounds->PlaySound(engine, here).SetLoop(true);
    } else {
        _sounds->StopSoundLoop(engine, here, false);
    }
}

void BusView::MoveBus() {
    const engine::path::BezierCurve* curve = currentPath->pathCurve.Get();
    if (curve == nullptr) {
        return;
    }
    using engine::path::EndOfPathInstruction;
    const engine::path::VertexPath& path = curve->Path();
    GetTransform().SetLocalPosition(
        path.GetPointAtDistance(currentPointOfPath, EndOfPathInstruction::Stop));
    const engine::math::Quaternion along =
        path.GetRotationAtDistance(currentPointOfPath, EndOfPathInstruction::Stop);
    // Only the heading follows the curve; the bus never tilts with it.
    const float heading = engine::math::ToEulerDegrees(along).y;
    GetTransform().SetRotation(
        engine::math::EulerDegrees(engine::math::Vector3(0.0f, heading, 0.0f) + additionalRotate));
}

}  // namespace game::depot

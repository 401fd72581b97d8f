#include "main/demo/DemoPatrol.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"

namespace depot::demo {
namespace {

// Slack over the stopping distance: the crowd lets go of the target a little short of it.
constexpr float ArrivalSlack = 0.1f;

}  // namespace

void DemoPatrol::Start() {
    _agent = GetComponent<engine::nav::NavMeshAgent>();
    if (!_agent) {
        engine::core::Log::Warning("DemoPatrol on '" + GetGameObject().GetName() +
                                   "' has no NavMeshAgent to walk");
    }
}

void DemoPatrol::Update() {
    if (!_agent || _points.empty()) {
        return;
    }
    if (!_walking) {
        _rested += GetRuntime().GetTime().DeltaTime();
        // Off the mesh (before it is built) the request fails; it is asked again next frame.
        _walking = _rested >= _pause && _agent->SetDestination(_points[_next]);
        return;
    }
    if (!Arrived()) {
        return;
    }
    if (auto* trace = GetRuntime().GetSystem<engine::core::Trace>()) {
        trace->Emit("demo-patrol-arrived",
                    {{"object", GetGameObject().GetName()}, {"point", _next}});
    }
    _next = (_next + 1) % _points.size();
    _walking = false;
    _rested = 0.0f;
}

bool DemoPatrol::Arrived() const {
    return !_agent->PathPending() &&
           _agent->GetRemainingDistance() <= _agent->GetStoppingDistance() + ArrivalSlack;
}

}  // namespace depot::demo

/*
 * Turns changes of an object's activity and of the enabled flag into hook calls. Refresh compares
 * the wanted state with _live and calls the hooks that bridge the two, going down through Disable.
 * _live changes before the hooks run, so a hook that calls back into Refresh sees the new state.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine::core {

void Behaviour::Update() {
    _wantsUpdate = false;
}

void Behaviour::LateUpdate() {
    _wantsLateUpdate = false;
}

void Behaviour::SetEnabled(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
    _enabled = enabled;
    Refresh();
}

void Behaviour::Refresh() {
    GameObject& object = GetGameObject();
    if (_destroyed || !object._lifecycleStarted || !object.ActiveInHierarchy()) {
        if (_live) {
            Disable();
        }
        return;
    }
    if (!_awoken) {
        // Set before the call, so a Refresh set off inside Awake cannot run it twice.
        _awoken = true;
        Awake();
        // Awake may have switched the object or this behaviour off.
        if (_destroyed || !object.ActiveInHierarchy()) {
            return;
        }
    }
    if (_enabled && !_live) {
        _live = true;
        GetRuntime().Enlist(*this);
        OnEnable();
    } else if (!_enabled && _live) {
        Disable();
    }
}

void Behaviour::Disable() {
    _live = false;
    ++_routineEpoch;
    GetRuntime().Delist(*this);
    OnDisable();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    return GetRuntime().GetRoutines().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    GetRuntime().GetRoutines().Stop(handle);
}

void Behaviour::StopAllRoutines() {
    // Leaves _live alone: the behaviour keeps its updates.
    ++_routineEpoch;
}

}  // namespace engine::core

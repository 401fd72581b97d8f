#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine::core {

// A component with an enabled flag and the lifecycle hooks the runtime calls:
//   Awake      once, when the component is created on an active object or the object is first
//              activated (even when the behaviour itself is disabled);
//   OnEnable   each time it becomes enabled on an object active in the hierarchy;
//   Start      once, before its first Update (the frame after it was first enabled at the latest);
//   Update     every frame while enabled and active;
//   LateUpdate every frame after the updates, routines, simulation and tweens;
//   OnDisable  each time it stops being enabled and active (also before it is destroyed);
//   OnDestroy  once, when it is destroyed, if Awake ran.
class Behaviour : public Component {
public:
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and OnEnable has run.
    bool IsActiveAndEnabled() const { return _live; }

    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Bumped whenever the behaviour stops being live, which ends its routines.
    uint32_t RoutineEpoch() const { return _routineEpoch; }

protected:
    Behaviour() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base Update and LateUpdate only tell the runtime that the type has no such hook, so
    // behaviours without them cost nothing per frame. Overrides never call them.
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Runtime;

    // Brings the behaviour in line with its object's activity and its enabled flag, running
    // Awake, OnEnable or OnDisable as needed.
    void Refresh();
    void Disable();

    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _live = false;
    bool _wantsUpdate = true;
    bool _wantsLateUpdate = true;
    bool _destroyed = false;
    int32_t _updateSlot = -1;
    int32_t _lateUpdateSlot = -1;
    int32_t _startSlot = -1;
    uint32_t _routineEpoch = 0;
};

}  // namespace engine::core

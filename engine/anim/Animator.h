#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine::anim {

class AnimationSystem;

// Plays an AnimatorController on its object: keeps each layer's current state and time, the
// parameter values, and writes the clips' poses to the child objects they name. The
// AnimationSystem evaluates it once per frame at FramePhase::Simulation with the game delta
// while it is enabled on an active object.
//
// - Normalised time counts whole plays of the state: 0.5 is halfway, 2.25 a quarter into the
//   third loop; a state that does not loop holds its last pose from 1 on.
// - Play takes effect at once; the next evaluation advances from the time given.
// - Per frame and layer: time advances, then (outside a cross-fade) the any-state transitions
//   and then the current state's are tried in order; the first whose conditions hold and whose
//   exit time is reached is taken, and resets the triggers its conditions use. A looping state
//   reaches an exit time below 1 once in every loop.
// - Unknown states, parameters and child paths are warnings naming the object, once per
//   animator and name; they are otherwise ignored.
class Animator final : public core::Behaviour {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);
    ~Animator() override;

    // Resets parameters to their defaults and each layer to its default state.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& GetController() const { return _controller; }

    static int32_t StringToHash(std::string_view name) {
        return AnimatorController::StringToHash(name);
    }

    void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0.0f);
    void Play(int32_t stateHash, int layer = 0, float normalizedTime = 0.0f);

    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value, name); }
    void SetBool(int32_t id, bool value) { SetBool(id, value, {}); }
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name), name); }
    bool GetBool(int32_t id) const { return GetBool(id, {}); }
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value, name); }
    void SetFloat(int32_t id, float value) { SetFloat(id, value, {}); }
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name), name); }
    float GetFloat(int32_t id) const { return GetFloat(id, {}); }
    void SetInteger(std::string_view name, int value) {
        SetInteger(StringToHash(name), value, name);
    }
    void SetInteger(int32_t id, int value) { SetInteger(id, value, {}); }
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name), name); }
    int GetInteger(int32_t id) const { return GetInteger(id, {}); }
    // A trigger stays set until a transition that tests it is taken, or it is reset.
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name), true, name); }
    void SetTrigger(int32_t id) { SetTrigger(id, true, {}); }
    void ResetTrigger(std::string_view name) { SetTrigger(StringToHash(name), false, name); }
    void ResetTrigger(int32_t id) { SetTrigger(id, false, {}); }

    // The state the layer plays (the source while a cross-fade runs); empty without one.
    std::string_view GetCurrentStateName(int layer = 0) const;
    bool IsInState(std::string_view stateName, int layer = 0) const;
    float GetNormalizedTime(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;

    // Multiplies the delta of every layer.
    float GetSpeed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    // The controller is read in place; OnEnable starts it when nothing has yet.
    template <class V>
    void VisitFields(V& v) {
        v("controller", _controller);
        v("speed", _speed);
    }

    // Advances by deltaTime (scaled by the speed) and writes the pose. The AnimationSystem
    // calls it; tools and benchmarks may too.
    void Evaluate(float deltaTime);
    // Finds the animated child objects again (after the hierarchy under the object changed).
    void Rebind();

    void OnPooled() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Back to the controller's defaults; the objects it animates are found again.
    void OnRecycle() override;

private:
    struct LayerRuntime {
        int32_t state = -1;
        float time = 0.0f;
        int32_t next = -1;  // the destination of a running cross-fade
        float nextTime = 0.0f;
        float fadeElapsed = 0.0f;
        float fadeDuration = 0.0f;
    };
    struct ParameterValue {
        bool flag = false;
        float number = 0.0f;
        int integer = 0;
    };
    // The object one binding animates and the value this frame's layers gave it.
    struct Target {
        core::Ref<core::Transform> transform;
        ClipProperty property = ClipProperty::Position;
        bool touched = false;
        math::Vector3 value{0.0f};
        math::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    void SetBool(int32_t id, bool value, std::string_view name);
    bool GetBool(int32_t id, std::string_view name) const;
    void SetFloat(int32_t id, float value, std::string_view name);
    float GetFloat(int32_t id, std::string_view name) const;
    void SetInteger(int32_t id, int value, std::string_view name);
    int GetInteger(int32_t id, std::string_view name) const;
    void SetTrigger(int32_t id, bool value, std::string_view name);
    // Index of the parameter if it exists with that type; otherwise -1 after a warning.
    int Lookup(int32_t id, ParameterType type, std::string_view name) const;
    void Play(int32_t stateHash, int layer, float normalizedTime, std::string_view name);

    void StepLayer(uint32_t index, float delta);
    void AdvanceTime(const AnimatorState& state, float& time, float delta) const;
    bool ConditionsHold(const AnimatorTransition& transition) const;
    // Takes the first transition that applies; true if one was taken.
    bool TryTransitions(uint32_t index, float before);
    void Take(LayerRuntime& layer, const AnimatorTransition& transition);
    void ApplyState(const AnimatorState& state, float normalizedTime, float weight);

    bool WarnOnce(int32_t key) const;
    void Warn(const std::string& problem) const;

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<LayerRuntime> _layers;
    std::vector<ParameterValue> _values;
    std::vector<Target> _targets;
    bool _bound = false;
    float _speed = 1.0f;
    mutable std::vector<int32_t> _warned;
    AnimationSystem* _system = nullptr;
};

}  // namespace engine::anim

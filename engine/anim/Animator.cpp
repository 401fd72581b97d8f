/*
 * Runs one state machine per layer over a shared, read-only controller and turns the result into
 * local transforms. An evaluation has three stages: the layers advance their clocks and may take a
 * transition, the clips of their states are blended into one pending value per binding, and the
 * pending values are written out. The vectors for layers, parameter values and targets run
 * parallel to the controller's layers, parameters and bindings, so an index taken from the
 * controller addresses them directly. Changing the controller therefore means rebuilding all
 * three.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine::anim {

namespace {

// Keys of the warnings already given, so that a name looked up every frame warns once.
enum class WarningKind : int32_t { Parameter = 1, State, Layer, Controller, Path };

// Mixes the kind into the id so that the same number used for two kinds gives two keys: layer 2
// gives 2 * 31 + 3 = 65, while parameter id 2 gives 63. The arithmetic is unsigned because hashes
// use the full 32 bits and a signed product could overflow.
int32_t WarningKey(WarningKind kind, int32_t id) {
    return static_cast<int32_t>(static_cast<uint32_t>(id) * 31u + static_cast<uint32_t>(kind));
}

std::string_view TypeName(ParameterType type) {
    switch (type) {
        case ParameterType::Bool:
            return "bool";
        case ParameterType::Float:
            return "float";
        case ParameterType::Int:
            return "int";
        case ParameterType::Trigger:
            return "trigger";
    }
    return "parameter";
}

// Callers that passed only a hash have no name to show, so the message falls back to the number.
std::string Describe(int32_t id, std::string_view name) {
    if (name.empty()) {
        return "with id " + std::to_string(id);
    }
    std::string text(1, '\'');
    text += name;
    text += '\'';
    return text;
}

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
    SetController(std::move(controller));
}

Animator::~Animator() = default;

// Starts over from the controller's defaults. The targets are only emptied here; clearing _bound
// makes the next Evaluate look the child objects up. A null controller leaves everything empty,
// and Evaluate then does nothing.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    _layers.clear();
    _values.clear();
    _targets.clear();
    _bound = false;
    if (!_controller) {
        return;
    }
    for (const AnimatorLayer& layer : _controller->Layers()) {
        LayerRuntime runtime;
        runtime.state = static_cast<int32_t>(layer.defaultState);
        _layers.push_back(runtime);
    }
    for (const AnimatorParameter& parameter : _controller->Parameters()) {
        _values.push_back({parameter.defaultBool, parameter.defaultFloat, parameter.defaultInt});
    }
    _targets.reserve(_controller->Bindings().size());
}

void Animator::OnEnable() {
    // VisitFields can fill in _controller without building the runtime vectors. A controller read
    // from JSON has at least one layer, so empty layers mean it has not been started; an animator
    // that is already running keeps its states when enabled again.
    if (_controller && _layers.empty()) {
        SetController(std::shared_ptr<const AnimatorController>(_controller));
    }
    // The system is remembered so that OnDisable leaves the same one it joined, and a null pointer
    // there makes a repeated disable harmless.
    _system = &AnimationSystem::Of(GetRuntime());
    _system->Add(*this);
}

void Animator::OnDisable() {
    if (_system != nullptr) {
        _system->Remove(*this);
        _system = nullptr;
    }
}

void Animator::OnPooled() {
    if (_controller && _layers.empty()) {
        SetController(std::shared_ptr<const AnimatorController>(_controller));
    }
}

void Animator::OnRecycle() {
    SetController(std::shared_ptr<const AnimatorController>(_controller));
    // Clearing the record lets the next use of this object report its own problems again.
    _warned.clear();
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    Play(StringToHash(stateName), layer, normalizedTime, stateName);
}

void Animator::Play(int32_t stateHash, int layer, float normalizedTime) {
    Play(stateHash, layer, normalizedTime, {});
}

// All public forms of Play end here; the name only serves the warnings and is empty when the
// caller passed a hash. Each check returns before anything is changed, so a failed Play leaves the
// layer running as it was.
void Animator::Play(int32_t stateHash, int layer, float normalizedTime, std::string_view name) {
    if (!_controller) {
        if (WarnOnce(WarningKey(WarningKind::Controller, 0))) {
            Warn("has no controller to play " + Describe(stateHash, name) + " with");
        }
        return;
    }
    if (layer < 0 || static_cast<size_t>(layer) >= _layers.size()) {
        if (WarnOnce(WarningKey(WarningKind::Layer, layer))) {
            Warn("has no layer " + std::to_string(layer));
        }
        return;
    }
    const int state = _controller->FindState(static_cast<uint32_t>(layer), stateHash);
    if (state < 0) {
        if (WarnOnce(WarningKey(WarningKind::State, stateHash))) {
            Warn("has no state " + Describe(stateHash, name) + " in layer " +
                 std::to_string(layer));
        }
        return;
    }
    LayerRuntime& runtime = _layers[static_cast<size_t>(layer)];
    runtime.state = state;
    runtime.time = normalizedTime;
    // Drops a running cross-fade; otherwise its end would replace the state just set with the old
    // destination.
    runtime.next = -1;
}

// Finds the parameter by hash and then insists on the type, so SetBool on a trigger is refused
// although both are stored in the flag. On -1 the setters do nothing and the getters return false
// or zero. A missing parameter and a wrong type share one key per id, so only the first of the two
// is reported.
int Animator::Lookup(int32_t id, ParameterType type, std::string_view name) const {
    const int index = _controller ? _controller->FindParameter(id) : -1;
    if (index >= 0 && _controller->Parameters()[static_cast<size_t>(index)].type == type) {
        return index;
    }
    if (WarnOnce(WarningKey(WarningKind::Parameter, id))) {
        if (index < 0) {
            Warn("has no parameter " + Describe(id, name));
        } else {
            const AnimatorParameter& parameter =
                _controller->Parameters()[static_cast<size_t>(index)];
            Warn("parameter '" + parameter.name + "' is a " +
                 std::string(TypeName(parameter.type)) + ", not a " + std::string(TypeName(type)));
        }
    }
    return -1;
}

void Animator::SetBool(int32_t id, bool value, std::string_view name) {
    if (const int index = Lookup(id, ParameterType::Bool, name); index >= 0) {
        _values[static_cast<size_t>(index)].flag = value;
    }
}

bool Animator::GetBool(int32_t id, std::string_view name) const {
    const int index = Lookup(id, ParameterType::Bool, name);
    return index >= 0 && _values[static_cast<size_t>(index)].flag;
}

void Animator::SetFloat(int32_t id, float value, std::string_view name) {
    if (const int index = Lookup(id, ParameterType::Float, name); index >= 0) {
        _values[static_cast<size_t>(index)].number = value;
    }
}

float Animator::GetFloat(int32_t id, std::string_view name) const {
    const int index = Lookup(id, ParameterType::Float, name);
    return index >= 0 ? _values[static_cast<size_t>(index)].number : 0.0f;
}

void Animator::SetInteger(int32_t id, int value, std::string_view name) {
    if (const int index = Lookup(id, ParameterType::Int, name); index >= 0) {
        _values[static_cast<size_t>(index)].integer = value;
    }
}

int Animator::GetInteger(int32_t id, std::string_view name) const {
    const int index = Lookup(id, ParameterType::Int, name);
    return index >= 0 ? _values[static_cast<size_t>(index)].integer : 0;
}

// Serves both setting and resetting, with value telling which; Take clears the same flag when a
// transition uses the trigger.
void Animator::SetTrigger(int32_t id, bool value, std::string_view name) {
    if (const int index = Lookup(id, ParameterType::Trigger, name); index >= 0) {
        _values[static_cast<size_t>(index)].flag = value;
    }
}

// The view points into the controller's own state name, so it must not be kept longer than that
// controller.
std::string_view Animator::GetCurrentStateName(int layer) const {
    if (!_controller || layer < 0 || static_cast<size_t>(layer) >= _layers.size()) {
        return {};
    }
    const LayerRuntime& runtime = _layers[static_cast<size_t>(layer)];
    return _controller->Layers()[static_cast<size_t>(layer)]
        .states[static_cast<size_t>(runtime.state)]
        .name;
}

bool Animator::IsInState(std::string_view stateName, int layer) const {
    // Without the first test an empty stateName would match a layer that does not exist, since
    // that also yields an empty name.
    return !GetCurrentStateName(layer).empty() && GetCurrentStateName(layer) == stateName;
}

float Animator::GetNormalizedTime(int layer) const {
    if (layer < 0 || static_cast<size_t>(layer) >= _layers.size()) {
        return 0.0f;
    }
    return _layers[static_cast<size_t>(layer)].time;
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && static_cast<size_t>(layer) < _layers.size() &&
           _layers[static_cast<size_t>(layer)].next >= 0;
}

// Builds one target per binding, in binding order. Marking the targets as bound even when children
// are missing keeps Evaluate from searching the hierarchy again each frame; a child added later is
// picked up only by another Rebind.
void Animator::Rebind() {
    _targets.clear();
    _bound = true;
    if (!_controller) {
        return;
    }
    core::Transform& root = GetTransform();
    for (const AnimatorBinding& binding : _controller->Bindings()) {
        Target target;
        target.property = binding.property;
        core::Transform* found = root.Find(binding.path);
        if (found != nullptr) {
            target.transform = core::Ref<core::Transform>(found);
        } else if (WarnOnce(WarningKey(WarningKind::Path, StringToHash(binding.path)))) {
            Warn("has no child '" + binding.path + "' to animate");
        }
        // Added even when the child was not found: curves address targets by binding index, so
        // skipping one would shift all later ones onto the wrong object.
        _targets.push_back(std::move(target));
    }
}

void Animator::Evaluate(float deltaTime) {
    if (!_controller) {
        return;
    }
    if (!_bound) {
        Rebind();
    }
    const float delta = deltaTime * _speed;
    // All layers step before any pose is applied, including those of weight 0, which keep their
    // time and transitions running while they show nothing.
    for (uint32_t i = 0; i < _layers.size(); ++i) {
        StepLayer(i, delta);
    }
    for (Target& target : _targets) {
        target.touched = false;
    }
    const std::vector<AnimatorLayer>& layers = _controller->Layers();
    // Layers blend in order, each over the result of those before it, so a later layer of weight 1
    // replaces what earlier ones gave the same binding.
    for (size_t i = 0; i < _layers.size(); ++i) {
        const LayerRuntime& runtime = _layers[i];
        const AnimatorLayer& layer = layers[i];
        if (layer.weight <= 0.0f) {
            continue;
        }
        ApplyState(layer.states[static_cast<size_t>(runtime.state)], runtime.time, layer.weight);
        if (runtime.next >= 0) {
            // The source was applied at the layer's weight just above, and the destination is laid
            // over it with a growing share: 0.1 s into a 0.25 s fade it gets 0.4 of the weight.
            // Take starts a fade only for a duration above zero, so the division is defined.
            const float fade = std::clamp(runtime.fadeElapsed / runtime.fadeDuration, 0.0f, 1.0f);
            ApplyState(layer.states[static_cast<size_t>(runtime.next)], runtime.nextTime,
                       layer.weight * fade);
        }
    }
    // Each transform property is written once, after all blending. Bindings that no clip touched
    // this frame are left alone, so other code may move those objects.
    for (Target& target : _targets) {
        if (!target.touched) {
            continue;
        }
        core::Transform* transform = target.transform.Get();
        switch (target.property) {
            case ClipProperty::Position:
                transform->SetLocalPosition(target.value);
                break;
            case ClipProperty::Rotation:
                transform->SetLocalRotation(target.rotation);
                break;
            case ClipProperty::Scale:
                transform->SetLocalScale(target.value);
                break;
        }
    }
}

// Advances one layer. The time before the step is kept because exit times are tested against the
// span the step covered, not just its end.
void Animator::StepLayer(uint32_t index, float delta) {
    LayerRuntime& runtime = _layers[index];
    const AnimatorLayer& layer = _controller->Layers()[index];
    const float before = runtime.time;
    AdvanceTime(layer.states[static_cast<size_t>(runtime.state)], runtime.time, delta);
    if (runtime.next < 0) {
        TryTransitions(index, before);
        return;
    }
    // A cross-fade runs to its end; transitions are tried again once it is over.
    AdvanceTime(layer.states[static_cast<size_t>(runtime.next)], runtime.nextTime, delta);
    // The absolute value lets a fade finish even when a negative speed runs the clips backwards.
    runtime.fadeElapsed += std::abs(delta);
    if (runtime.fadeElapsed >= runtime.fadeDuration) {
        // The destination keeps the time it gathered during the fade, so its clip continues
        // without a jump. Its own transitions are first tried in the next evaluation.
        runtime.state = runtime.next;
        runtime.time = runtime.nextTime;
        runtime.next = -1;
    }
}

// Converts seconds into plays of the state: 0.5 s on a 2 s clip at speed 1 adds 0.25. The time is
// not wrapped at 1, because exit times and looping need the count of whole plays, but it stops at
// 0 when playing backwards.
void Animator::AdvanceTime(const AnimatorState& state, float& time, float delta) const {
    // States without a clip (or with an empty one) last a second, so exit times still work.
    float length = 1.0f;
    if (state.clip >= 0) {
        const float clipLength = _controller->Clips()[static_cast<size_t>(state.clip)].GetLength();
        length = clipLength > 0.0f ? clipLength : 1.0f;
    }
    time = std::max(0.0f, time + delta * state.speed / length);
}

// All conditions must hold, and a transition without conditions passes at once. Flags answer If
// and IfNot; the other modes compare a number, for which an int parameter is converted to float.
bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    for (const TransitionCondition& condition : transition.conditions) {
        const ParameterValue& value = _values[condition.parameter];
        const bool isInt =
            _controller->Parameters()[condition.parameter].type == ParameterType::Int;
        const float number = isInt ? static_cast<float>(value.integer) : value.number;
        bool holds = false;
        switch (condition.mode) {
            case ConditionMode::If:
                holds = value.flag;
                break;
            case ConditionMode::IfNot:
                holds = !value.flag;
                break;
            case ConditionMode::Greater:
                holds = number > condition.threshold;
                break;
            case ConditionMode::Less:
                holds = number < condition.threshold;
                break;
            case ConditionMode::Equals:
                holds = number == condition.threshold;
                break;
            case ConditionMode::NotEquals:
                holds = number != condition.threshold;
                break;
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

// Tests any-state transitions before those of the current state and stops at the first one taken,
// so at most one is taken per layer and evaluation. List order is priority.
bool Animator::TryTransitions(uint32_t index, float before) {
    LayerRuntime& runtime = _layers[index];
    const AnimatorLayer& layer = _controller->Layers()[index];
    const AnimatorState& current = layer.states[static_cast<size_t>(runtime.state)];
    auto exitReached = [&](const AnimatorTransition& transition) {
        if (!transition.hasExitTime) {
            return true;
        }
        // Finds the next exit point at or after the time before the step. With an exit time of
        // 0.9, a step from 2.85 to 3.05 looks for 2.9 and passes it; a step starting at 2.95 waits
        // for 3.9. Using only the new time, 3.05, would look for 3.9 and miss the first case.
        if (current.loop && transition.exitTime < 1.0f) {
            float point = std::floor(before) + transition.exitTime;
            if (point < before) {
                point += 1.0f;
            }
            return runtime.time >= point;
        }
        // For a state that does not loop, or an exit time of 1 or more, the total count of plays
        // is compared: 2.5 on a looping state means halfway through the third loop.
        return runtime.time >= transition.exitTime;
    };
    for (const AnimatorTransition& transition : layer.anyStateTransitions) {
        // Without this guard a condition that stays true, such as a bool, would restart the state
        // on every evaluation.
        const bool self = static_cast<int32_t>(transition.destination) == runtime.state;
        if ((!self || transition.canTransitionToSelf) && exitReached(transition) &&
            ConditionsHold(transition)) {
            Take(runtime, transition);
            return true;
        }
    }
    for (const AnimatorTransition& transition : current.transitions) {
        if (exitReached(transition) && ConditionsHold(transition)) {
            Take(runtime, transition);
            return true;
        }
    }
    return false;
}

// Resets only the triggers this transition tests. Layers step in order, so a trigger used up by
// one layer is already clear when a later layer tests it in the same evaluation.
void Animator::Take(LayerRuntime& runtime, const AnimatorTransition& transition) {
    for (const TransitionCondition& condition : transition.conditions) {
        if (_controller->Parameters()[condition.parameter].type == ParameterType::Trigger) {
            _values[condition.parameter].flag = false;
        }
    }
    const int32_t destination = static_cast<int32_t>(transition.destination);
    // With no duration the switch is immediate. Otherwise the source stays the current state, and
    // StepLayer makes the destination current when the fade ends.
    if (transition.duration <= 0.0f) {
        runtime.state = destination;
        runtime.time = 0.0f;
        return;
    }
    runtime.next = destination;
    runtime.nextTime = 0.0f;
    runtime.fadeElapsed = 0.0f;
    runtime.fadeDuration = transition.duration;
}

// Samples the state's clip and blends it into the pending targets without touching the transforms.
// Evaluate must have cleared the touched flags first, or the blend would start from last frame's
// values.
void Animator::ApplyState(const AnimatorState& state, float normalizedTime, float weight) {
    if (state.clip < 0) {
        return;
    }
    const AnimationClip& clip = _controller->Clips()[static_cast<size_t>(state.clip)];
    // A looping state uses the fraction of its time, so 2.25 on a 2 s clip samples 0.5 s; one that
    // does not loop stops at 1, the clip's end.
    const float progress =
        state.loop ? normalizedTime - std::floor(normalizedTime) : std::min(normalizedTime, 1.0f);
    const float seconds = progress * clip.GetLength();
    for (const ClipCurve& curve : clip.Curves()) {
        Target& target = _targets[curve.binding];
        core::Transform* transform = target.transform.Get();
        if (transform == nullptr) {
            continue;
        }
        if (!target.touched) {
            // Blends start from the pose the object has, for properties no earlier layer set.
            target.value = target.property == ClipProperty::Scale ? transform->GetLocalScale()
                                                                  : transform->GetLocalPosition();
            target.rotation = transform->GetLocalRotation();
            target.touched = true;
        }
        const math::Vector3 value = curve.Sample(seconds);
        if (curve.property == ClipProperty::Rotation) {
            const math::Quaternion rotation = math::EulerDegrees(value);
            target.rotation =
                weight >= 1.0f ? rotation : glm::slerp(target.rotation, rotation, weight);
        } else {
            // Moves the pending value towards the sample by the weight: 4 from an earlier layer
            // and a sample of 8 at weight 0.25 give 5. Rotations do the same along the arc between
            // the two quaternions.
            target.value = weight >= 1.0f ? value : target.value + (value - target.value) * weight;
        }
    }
}

// Records the key as well as testing it, so a call that returns true must be followed by the
// warning. Callers ask before they build the message, which spares a lookup repeated every frame
// the string work.
bool Animator::WarnOnce(int32_t key) const {
    if (std::find(_warned.begin(), _warned.end(), key) != _warned.end()) {
        return false;
    }
    _warned.push_back(key);
    return true;
}

// The problem text continues the sentence after the object's path, as in "has no layer 3".
void Animator::Warn(const std::string& problem) const {
    core::Log::Warning("Animator on '" + GetTransform().GetPath() + "' " + problem);
}

}  // namespace engine::anim

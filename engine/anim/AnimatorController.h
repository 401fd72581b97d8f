#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/AnimationClip.h"

namespace engine::anim {

enum class ParameterType : uint8_t { Bool, Float, Int, Trigger };

// A named parameter with its default value (bools and triggers use defaultBool).
struct AnimatorParameter {
    std::string name;
    int32_t hash = 0;
    ParameterType type = ParameterType::Bool;
    bool defaultBool = false;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
};

// How a condition tests its parameter: If / IfNot for bools and triggers (a trigger is "set"
// with If), the comparisons for floats and ints.
enum class ConditionMode : uint8_t { If, IfNot, Greater, Less, Equals, NotEquals };

struct TransitionCondition {
    uint32_t parameter = 0;  // index into the controller's parameters
    ConditionMode mode = ConditionMode::If;
    float threshold = 0.0f;
};

// A move to another state of the same layer when every condition holds and, with an exit time,
// once the state's normalised time has reached it. Duration 0 switches at once; otherwise the
// two states are cross-faded over that many seconds.
struct AnimatorTransition {
    uint32_t destination = 0;  // state index in the layer
    std::vector<TransitionCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.0f;
    // Any-state transitions only: may restart the state the layer is already in.
    bool canTransitionToSelf = false;
};

struct AnimatorState {
    std::string name;
    int32_t hash = 0;
    int32_t clip = -1;  // index into the controller's clips; -1 leaves the pose alone
    float speed = 1.0f;
    bool loop = false;
    std::vector<AnimatorTransition> transitions;
};

// One state machine. Layers are evaluated in order; each overrides, by its weight, what the
// layers before it wrote to the properties its clips animate.
struct AnimatorLayer {
    std::string name;
    float weight = 1.0f;
    uint32_t defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;
};

// A property of an object that some clip of the controller animates.
struct AnimatorBinding {
    std::string path;
    ClipProperty property = ClipProperty::Position;
};

// The authored state machines of an animator: parameters, layers of states with clips, and the
// transitions between them. Shared, read-only, by every animator that uses it.
class AnimatorController {
public:
    // Reads a controller; throws std::runtime_error("<sourceName>: <field>: <problem>") on bad
    // data. The format is documented in AnimatorController.cpp.
    static std::shared_ptr<const AnimatorController> FromJson(const nlohmann::json& document,
                                                              std::string_view sourceName);
    // Reads the file at path; a missing file or bad JSON throws like FromJson.
    static std::shared_ptr<const AnimatorController> FromFile(const std::string& path);

    // The CRC-32 of the name, the id by which parameters and states may also be addressed.
    static int32_t StringToHash(std::string_view name);

    const std::string& GetName() const { return _name; }
    const std::vector<AnimatorParameter>& Parameters() const { return _parameters; }
    const std::vector<AnimatorLayer>& Layers() const { return _layers; }
    const std::vector<AnimationClip>& Clips() const { return _clips; }
    // Every (path, property) pair the clips animate, each once; curves index into it.
    const std::vector<AnimatorBinding>& Bindings() const { return _bindings; }

    // Index of the parameter or state with this hash, or -1.
    int FindParameter(int32_t hash) const;
    int FindState(uint32_t layer, int32_t hash) const;

private:
    std::string _name;
    std::vector<AnimatorParameter> _parameters;
    std::vector<AnimatorLayer> _layers;
    std::vector<AnimationClip> _clips;
    std::vector<AnimatorBinding> _bindings;
};

}  // namespace engine::anim

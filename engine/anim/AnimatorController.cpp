/*
 * Turns a JSON document into a controller that animators can share, and answers lookups by name
 * hash. Reading resolves names to indices once: parameters and clips come first, then each layer's
 * states, and then the transitions that refer to them. Anything that does not resolve is reported
 * with its place in the document. After that, the curves of all clips are tied to a common binding
 * table, which lets an animator keep one target per animated property. At run time only hashes and
 * indices are needed.
 */
#include "engine/anim/AnimatorController.h"

#include <array>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/anim/DataReader.h"
#include "engine/core/JsonText.h"
#include "engine/core/Resources.h"

// The controller file:
// {
//   "name": "Bus",                                   optional, defaults to the source name
//   "parameters": [{"name": "Open", "type": "bool" | "float" | "int" | "trigger",
//                   "default": false | 0.0 | 0}],     default optional
//   "clips": {"DoorOpen": {clip, see AnimationClip::FromJson}},
//   "layers": [{
//     "name": "Base", "weight": 1, "defaultState": "Closed",  weight and default optional
//     "states": [{"name": "Closed", "clip": "DoorClose", "speed": 1, "loop": false,
//                 "transitions": [transition]}],      all but the name optional
//     "anyState": [transition]                        optional
//   }]
// }
// transition: {"to": "Open", "conditions": [{"parameter": "Open", "mode": "true"}],
//              "exitTime": 0.9, "duration": 0.25, "canTransitionToSelf": false}
//   every field but "to" optional; no exitTime means the conditions alone decide.
// condition modes: bools "true" (default) / "false"; triggers "set" (default); floats and ints
//   "greater" / "less" / "equals" / "notEquals" with a "value".

namespace engine::anim {

using nlohmann::json;

namespace {

struct ModeName {
    const char* name;
    ConditionMode mode;
};
// "true" and "set" share a mode because both test the flag; the name alone tells them apart, which
// is why ModeFits takes it too. The names are distinct, so a lookup finds at most one entry.
constexpr std::array<ModeName, 7> ModeNames{{
    {"true", ConditionMode::If},
    {"set", ConditionMode::If},
    {"false", ConditionMode::IfNot},
    {"greater", ConditionMode::Greater},
    {"less", ConditionMode::Less},
    {"equals", ConditionMode::Equals},
    {"notEquals", ConditionMode::NotEquals},
}};

// Rejects modes that would read the wrong part of a parameter value, such as "greater" on a bool.
// A trigger is judged by name, since by mode "true" would pass as well as "set"; numbers take
// every mode that does not test the flag.
bool ModeFits(ConditionMode mode, ParameterType type, std::string_view name) {
    switch (type) {
        case ParameterType::Bool:
            return mode == ConditionMode::If || mode == ConditionMode::IfNot;
        case ParameterType::Trigger:
            return name == "set";
        case ParameterType::Float:
        case ParameterType::Int:
            return mode != ConditionMode::If && mode != ConditionMode::IfNot;
    }
    return false;
}

// Reads a whole controller; one instance per document.
class ControllerReader {
public:
    // Keeps a reference to the document, which must outlive the reader, but its own copy of the
    // source name.
    ControllerReader(const json& document, std::string_view sourceName)
        : _document(document), _reader(sourceName), _source(sourceName) {}

    // Fills the caller's containers in dependency order: layers refer to parameters and clips by
    // index, so both lists must be complete before the first layer is read and must not be
    // reordered afterwards. The source name stands in for a missing name.
    void Read(std::string& name, std::vector<AnimatorParameter>& parameters,
              std::vector<AnimationClip>& clips, std::vector<AnimatorLayer>& layers) {
        _reader.RequireObject(_document, "");
        name = _reader.OptionalString(_document, "name", "").value_or(_source);
        ReadParameters(parameters);
        ReadClips(clips);
        const json& layersJson = _reader.RequireArray(_document, "layers", "");
        if (layersJson.empty()) {
            _reader.Fail("layers", "needs at least one layer");
        }
        for (size_t i = 0; i < layersJson.size(); ++i) {
            layers.push_back(
                ReadLayer(layersJson[i], DataReader::Index("layers", i), parameters, clips));
        }
    }

private:
    // Appends the parameters in document order, and their positions become the indices that
    // conditions store. The list may be missing, in which case any condition fails for want of its
    // parameter.
    void ReadParameters(std::vector<AnimatorParameter>& parameters) {
        const json& list = _reader.OptionalArray(_document, "parameters", "");
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string at = DataReader::Index("parameters", i);
            const json& item = list[i];
            _reader.RequireObject(item, at);
            AnimatorParameter parameter;
            parameter.name = _reader.String(item, "name", at);
            parameter.hash = AnimatorController::StringToHash(parameter.name);
            // Compares hashes rather than names because lookups go by hash alone; two different
            // names with equal hashes would be indistinguishable later, so they are refused as
            // well.
            for (const AnimatorParameter& other : parameters) {
                if (other.hash == parameter.hash) {
                    _reader.Fail(DataReader::Field(at, "name"),
                                 "parameter \"" + parameter.name + "\" is defined twice");
                }
            }
            const std::string type = _reader.String(item, "type", at);
            const std::string defaultAt = DataReader::Field(at, "default");
            // Both kinds keep their value in the flag, so a trigger may have a default of true and
            // start out set.
            if (type == "bool" || type == "trigger") {
                parameter.type = type == "bool" ? ParameterType::Bool : ParameterType::Trigger;
                parameter.defaultBool = _reader.Bool(item, "default", at, false);
            } else if (type == "float") {
                parameter.type = ParameterType::Float;
                parameter.defaultFloat = _reader.Number(item, "default", at, 0.0f);
            } else if (type == "int") {
                parameter.type = ParameterType::Int;
                // Checked by hand so that a fraction is refused instead of being cut off: 2 is
                // accepted, while 2.5 and even 2.0 are not, as the JSON library stores those as
                // floating point.
                auto it = item.find("default");
                if (it != item.end() && !it->is_number_integer()) {
                    _reader.Fail(defaultAt, "expected a whole number");
                }
                parameter.defaultInt = it != item.end() ? it->get<int>() : 0;
            } else {
                _reader.Fail(
                    DataReader::Field(at, "type"),
                    "expected \"bool\", \"float\", \"int\" or \"trigger\", not \"" + type + "\"");
            }
            parameters.push_back(std::move(parameter));
        }
    }

    // The key of each entry becomes the clip's name. States find their clips by that name, so the
    // order in which the entries are visited does not matter.
    void ReadClips(std::vector<AnimationClip>& clips) {
        auto it = _document.find("clips");
        if (it == _document.end()) {
            return;
        }
        _reader.RequireObject(*it, "clips");
        for (const auto& [clipName, clipJson] : it->items()) {
            clips.push_back(AnimationClip::FromJson(clipJson, clipName, SourceName(),
                                                    DataReader::Field("clips", clipName)));
        }
    }

    // Reads a layer in two passes over the states, then the any-state transitions and the default
    // state, which both need the full list of names.
    AnimatorLayer ReadLayer(const json& item, const std::string& at,
                            const std::vector<AnimatorParameter>& parameters,
                            const std::vector<AnimationClip>& clips) {
        _reader.RequireObject(item, at);
        AnimatorLayer layer;
        layer.name = _reader.OptionalString(item, "name", at).value_or("Layer");
        layer.weight = _reader.Number(item, "weight", at, 1.0f);
        // The limit matches the blending in the animator, where 1 replaces the value below and 0
        // leaves the layer out.
        if (layer.weight < 0.0f || layer.weight > 1.0f) {
            _reader.Fail(DataReader::Field(at, "weight"), "must be between 0 and 1");
        }
        const json& statesJson = _reader.RequireArray(item, "states", at);
        if (statesJson.empty()) {
            _reader.Fail(DataReader::Field(at, "states"), "needs at least one state");
        }
        // Names first, so transitions may point at states defined after them.
        for (size_t i = 0; i < statesJson.size(); ++i) {
            const std::string stateAt = DataReader::Index(DataReader::Field(at, "states"), i);
            _reader.RequireObject(statesJson[i], stateAt);
            AnimatorState state;
            state.name = _reader.String(statesJson[i], "name", stateAt);
            state.hash = AnimatorController::StringToHash(state.name);
            // State names need to be unique only within their layer, since Play looks a hash up in
            // one layer at a time. As with parameters, equal hashes count as equal names.
            for (const AnimatorState& other : layer.states) {
                if (other.hash == state.hash) {
                    _reader.Fail(DataReader::Field(stateAt, "name"),
                                 "state \"" + state.name + "\" is defined twice");
                }
            }
            layer.states.push_back(std::move(state));
        }
        for (size_t i = 0; i < statesJson.size(); ++i) {
            const std::string stateAt = DataReader::Index(DataReader::Field(at, "states"), i);
            const json& stateJson = statesJson[i];
            // This reference stays valid because the second pass adds no states; growing the
            // vector here could move them.
            AnimatorState& state = layer.states[i];
            if (auto clipName = _reader.OptionalString(stateJson, "clip", stateAt)) {
                // A clip is optional, but one that is named has to exist. A state without a clip
                // still has a running time and can be left by its transitions.
                state.clip = FindClip(clips, *clipName);
                if (state.clip < 0) {
                    _reader.Fail(DataReader::Field(stateAt, "clip"),
                                 "no clip named \"" + *clipName + "\"");
                }
            }
            state.speed = _reader.Number(stateJson, "speed", stateAt, 1.0f);
            state.loop = _reader.Bool(stateJson, "loop", stateAt, false);
            const json& transitions = _reader.OptionalArray(stateJson, "transitions", stateAt);
            // Document order is kept, as the animator takes the first transition that applies; a
            // general transition placed before a specific one hides it.
            for (size_t t = 0; t < transitions.size(); ++t) {
                state.transitions.push_back(ReadTransition(
                    transitions[t], DataReader::Index(DataReader::Field(stateAt, "transitions"), t),
                    layer, parameters, false));
            }
        }
        const json& anyState = _reader.OptionalArray(item, "anyState", at);
        for (size_t t = 0; t < anyState.size(); ++t) {
            layer.anyStateTransitions.push_back(
                ReadTransition(anyState[t], DataReader::Index(DataReader::Field(at, "anyState"), t),
                               layer, parameters, true));
        }
        // Resolved last, when all states are known. If the field is missing, the layer keeps the
        // initial index it was created with.
        if (auto defaultName = _reader.OptionalString(item, "defaultState", at)) {
            const int found = FindState(layer, *defaultName);
            if (found < 0) {
                _reader.Fail(DataReader::Field(at, "defaultState"),
                             "no state named \"" + *defaultName + "\"");
            }
            layer.defaultState = static_cast<uint32_t>(found);
        }
        return layer;
    }

    // Serves both kinds of transition; fromAnyState only adds the demand for a condition. The
    // layer passed in must already hold all its states by name, though their other fields may
    // still be unread.
    AnimatorTransition ReadTransition(const json& item, const std::string& at,
                                      const AnimatorLayer& layer,
                                      const std::vector<AnimatorParameter>& parameters,
                                      bool fromAnyState) {
        _reader.RequireObject(item, at);
        AnimatorTransition transition;
        const std::string to = _reader.String(item, "to", at);
        const int destination = FindState(layer, to);
        if (destination < 0) {
            _reader.Fail(DataReader::Field(at, "to"), "no state named \"" + to + "\"");
        }
        // The cast relies on Fail not returning: a destination of -1 would otherwise become a huge
        // index.
        transition.destination = static_cast<uint32_t>(destination);
        // Presence decides, not the value: an exitTime of 0 still counts as an exit time, while
        // without the field the 1 read below is never tested and the conditions alone decide.
        transition.hasExitTime = item.contains("exitTime");
        transition.exitTime = _reader.Number(item, "exitTime", at, 1.0f);
        transition.duration = _reader.Number(item, "duration", at, 0.0f);
        transition.canTransitionToSelf = _reader.Bool(item, "canTransitionToSelf", at, false);
        if (transition.exitTime < 0.0f) {
            _reader.Fail(DataReader::Field(at, "exitTime"), "must not be negative");
        }
        // Zero is allowed and means an immediate switch. A positive duration is the length of the
        // cross-fade in seconds of animator time, so an animator at speed 2 finishes a 0.5 s fade
        // in 0.25 s.
        if (transition.duration < 0.0f) {
            _reader.Fail(DataReader::Field(at, "duration"), "must not be negative");
        }
        const json& conditions = _reader.OptionalArray(item, "conditions", at);
        for (size_t c = 0; c < conditions.size(); ++c) {
            transition.conditions.push_back(ReadCondition(
                conditions[c], DataReader::Index(DataReader::Field(at, "conditions"), c),
                parameters));
        }
        if (fromAnyState && transition.conditions.empty()) {
            // It would restart its destination on every frame.
            _reader.Fail(DataReader::Field(at, "conditions"),
                         "an any-state transition needs a condition");
        }
        return transition;
    }

    // Resolves the parameter first, because its type decides which modes are allowed, which one is
    // the default and whether a value is needed.
    TransitionCondition ReadCondition(const json& item, const std::string& at,
                                      const std::vector<AnimatorParameter>& parameters) {
        _reader.RequireObject(item, at);
        TransitionCondition condition;
        const std::string name = _reader.String(item, "parameter", at);
        const int32_t hash = AnimatorController::StringToHash(name);
        int index = -1;
        // The loop need not stop at a match, since ReadParameters has ensured that a hash occurs
        // only once.
        for (size_t i = 0; i < parameters.size(); ++i) {
            if (parameters[i].hash == hash) {
                index = static_cast<int>(i);
            }
        }
        if (index < 0) {
            _reader.Fail(DataReader::Field(at, "parameter"), "no parameter named \"" + name + "\"");
        }
        condition.parameter = static_cast<uint32_t>(index);
        const ParameterType type = parameters[condition.parameter].type;
        // For floats and ints the fallback "true" does not pass ModeFits, so a numeric condition
        // that leaves out its mode is reported rather than given a silent default.
        const char* fallback = type == ParameterType::Trigger ? "set" : "true";
        const std::string modeName = _reader.OptionalString(item, "mode", at).value_or(fallback);
        const ModeName* mode = nullptr;
        for (const ModeName& candidate : ModeNames) {
            if (modeName == candidate.name) {
                mode = &candidate;
            }
        }
        if (mode == nullptr || !ModeFits(mode->mode, type, modeName)) {
            _reader.Fail(DataReader::Field(at, "mode"),
                         "\"" + modeName + "\" does not apply to parameter \"" + name + "\"");
        }
        condition.mode = mode->mode;
        // Only numeric modes compare against a threshold, so a "value" on a bool or trigger is not
        // looked at. The threshold is a float for ints too, matching the comparison in the
        // animator.
        if (type == ParameterType::Float || type == ParameterType::Int) {
            condition.threshold = _reader.Number(item, "value", at);
        }
        return condition;
    }

    // Returns the position in the clip list, which the state stores, or -1 for the caller to
    // report with the place in the document.
    static int FindClip(const std::vector<AnimationClip>& clips, const std::string& name) {
        for (size_t i = 0; i < clips.size(); ++i) {
            if (clips[i].GetName() == name) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    // Compares names rather than hashes, so a reference in the document has to match the spelling
    // exactly.
    static int FindState(const AnimatorLayer& layer, const std::string& name) {
        for (size_t i = 0; i < layer.states.size(); ++i) {
            if (layer.states[i].name == name) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    std::string_view SourceName() const { return _source; }

    const json& _document;
    DataReader _reader;
    std::string _source;
};

}  // namespace

// Builds the controller while it is still mutable and hands it out as const. Bindings are assigned
// here because they span all clips, whereas each clip is read on its own.
std::shared_ptr<const AnimatorController> AnimatorController::FromJson(
    const json& document, std::string_view sourceName) {
    auto controller = std::make_shared<AnimatorController>();
    ControllerReader reader(document, sourceName);
    reader.Read(controller->_name, controller->_parameters, controller->_clips,
                controller->_layers);
    // One binding per animated (path, property), shared by every clip that animates it.
    for (AnimationClip& clip : controller->_clips) {
        for (ClipCurve& curve : clip.Curves()) {
            uint32_t index = 0;
            // Looks for an existing binding with the same path and property. If two clips both
            // move "Body/Door", their curves share binding 0; a curve that rotates the door gets
            // binding 1. Sharing lets a cross-fade between the two clips blend in one target
            // instead of writing the same property twice.
            while (index < controller->_bindings.size() &&
                   (controller->_bindings[index].path != curve.path ||
                    controller->_bindings[index].property != curve.property)) {
                ++index;
            }
            if (index == controller->_bindings.size()) {
                controller->_bindings.push_back({curve.path, curve.property});
            }
            // The animator uses this number to index its targets, which it builds in the order of
            // the binding table, so bindings must not be reordered or removed after this point.
            curve.binding = index;
        }
    }
    return controller;
}

// The path doubles as the source name, so it appears in error messages and becomes the
// controller's name if the document gives none. The size limit applies to the file as a whole, and
// a failure to read or parse it is reported without a field.
std::shared_ptr<const AnimatorController> AnimatorController::FromFile(const std::string& path) {
    const DataReader reader(path);
    json document;
    std::string error;
    if (!core::ReadJsonFile(path, core::Resources::MaxFileBytes, document, error)) {
        reader.Fail("", error);
    }
    return FromJson(document, path);
}

// Gives the ids used for parameters and states. The result is the CRC's bit pattern as a signed
// number, so ids are often negative: "123456789" has the CRC 0xCBF43926 and yields -873187034.
// Callers may keep ids instead of names, so names and ids must go through this same function.
int32_t AnimatorController::StringToHash(std::string_view name) {
    // CRC-32 (IEEE, reflected), bit by bit: names are short and hashed when looked up.
    uint32_t crc = 0xFFFFFFFFu;
    for (char c : name) {
        // The cast to an unsigned byte matters where char is signed: a byte above 127, as in UTF-8
        // names, would otherwise extend its sign into the upper bits.
        crc ^= static_cast<uint8_t>(c);
        for (int bit = 0; bit < 8; ++bit) {
            // Subtracting the low bit from zero gives a mask of all ones or all zeros, so the
            // polynomial is applied only when the bit shifted out was 1, without a branch.
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return static_cast<int32_t>(~crc);
}

// The index also addresses the animator's parameter values, which are laid out in the same order;
// -1 means there is no such parameter.
int AnimatorController::FindParameter(int32_t hash) const {
    for (size_t i = 0; i < _parameters.size(); ++i) {
        if (_parameters[i].hash == hash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Searches one layer only, so the same state name may stand for different states in different
// layers. A layer out of range gives -1, just like an unknown state.
int AnimatorController::FindState(uint32_t layer, int32_t hash) const {
    if (layer >= _layers.size()) {
        return -1;
    }
    const std::vector<AnimatorState>& states = _layers[layer].states;
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].hash == hash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace engine::anim

/*
 * Builds animation clips from JSON and samples their curves at a given time. Loading checks each
 * curve and key as it is read and reports the place of a bad value, then hands the finished curves
 * to the constructor, which settles the clip's length. Sampling does no checking of its own: it
 * relies on the increasing key times that loading enforces.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/anim/DataReader.h"

namespace engine::anim {

using nlohmann::json;

// Holds the first value before the first key and the last value after the last one, and blends
// linearly in between. An empty curve gives zero, whatever its property.
math::Vector3 ClipCurve::Sample(float time) const {
    if (keys.empty()) {
        return math::Vector3(0.0f);
    }
    if (time <= keys.front().time) {
        return keys.front().value;
    }
    if (time >= keys.back().time) {
        return keys.back().value;
    }
    // The first key after time; keys are few, but a binary search keeps long clips cheap too.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe& key) { return t < key.time; });
    // The two early returns above guarantee a key on both sides of time, so neither next nor next
    // - 1 leaves the vector.
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const float span = b.time - a.time;
    // With keys at 1 s and 3 s, time 1.5 gives t = 0.25, and values 10 and 20 blend to 12.5. The
    // guard avoids dividing by zero.
    const float t = span > 0.0f ? (time - a.time) / span : 1.0f;
    // Rotations are blended as three plain numbers too: going from 350 to 10 passes through 180
    // and does not take the short way round.
    return a.value + (b.value - a.value) * t;
}

AnimationClip::AnimationClip(std::string name, float length, std::vector<ClipCurve> curves)
    : _name(std::move(name)), _length(length), _curves(std::move(curves)) {
    // A clip never ends before its last key: length 1 with a last key at 2.5 becomes 2.5. This
    // reads _curves because the parameter has been moved from.
    for (const ClipCurve& curve : _curves) {
        if (!curve.keys.empty()) {
            _length = std::max(_length, curve.keys.back().time);
        }
    }
}

AnimationClip AnimationClip::FromJson(const json& value, std::string name,
                                      std::string_view sourceName, const std::string& where) {
    const DataReader reader(sourceName);
    reader.RequireObject(value, where);
    const json& curvesJson = reader.RequireArray(value, "curves", where);
    std::vector<ClipCurve> curves;
    curves.reserve(curvesJson.size());
    for (size_t i = 0; i < curvesJson.size(); ++i) {
        const std::string at = DataReader::Index(DataReader::Field(where, "curves"), i);
        const json& curveJson = curvesJson[i];
        reader.RequireObject(curveJson, at);
        ClipCurve curve;
        curve.path = reader.OptionalString(curveJson, "path", at).value_or("");
        const std::string property = reader.String(curveJson, "property", at);
        if (property == "position") {
            curve.property = ClipProperty::Position;
        } else if (property == "rotation") {
            curve.property = ClipProperty::Rotation;
        } else if (property == "scale") {
            curve.property = ClipProperty::Scale;
        } else {
            reader.Fail(
                DataReader::Field(at, "property"),
                "expected \"position\", \"rotation\" or \"scale\", not \"" + property + "\"");
        }
        const json& keysJson = reader.RequireArray(curveJson, "keys", at);
        if (keysJson.empty()) {
            reader.Fail(DataReader::Field(at, "keys"), "needs at least one key");
        }
        for (size_t k = 0; k < keysJson.size(); ++k) {
            const std::string keyAt = DataReader::Index(DataReader::Field(at, "keys"), k);
            const json& keyJson = keysJson[k];
            reader.RequireObject(keyJson, keyAt);
            Keyframe key;
            key.time = reader.Number(keyJson, "time", keyAt);
            auto valueIt = keyJson.find("value");
            if (valueIt == keyJson.end()) {
                // Fail must not return, because valueIt is dereferenced right after this check.
                reader.Fail(DataReader::Field(keyAt, "value"), "missing");
            }
            key.value = reader.Vector3(*valueIt, DataReader::Field(keyAt, "value"));
            if (key.time < 0.0f) {
                reader.Fail(DataReader::Field(keyAt, "time"), "must not be negative");
            }
            // Equal times are refused as well as falling ones, which keeps the keys sorted for the
            // binary search in Sample.
            if (!curve.keys.empty() && key.time <= curve.keys.back().time) {
                reader.Fail(DataReader::Field(keyAt, "time"),
                            "keys must be in increasing time order");
            }
            curve.keys.push_back(key);
        }
        curves.push_back(std::move(curve));
    }
    // A length of 0 is accepted; the constructor then raises it to the latest key time.
    const float length = reader.Number(value, "length", where, 0.0f);
    if (length < 0.0f) {
        reader.Fail(DataReader::Field(where, "length"), "must not be negative");
    }
    return AnimationClip(std::move(name), length, std::move(curves));
}

}  // namespace engine::anim

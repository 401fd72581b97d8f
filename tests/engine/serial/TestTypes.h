/*
 * Supplies the components and data assets that the serial tests write, read and copy. Types with
 * fields list them in VisitFields, which hands the visitor a JSON key and a reference to the
 * member, so one list serves reading and writing alike. RegisterTestTypes must run before a
 * document names these components, and the table at the end gives Line its names in JSON.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TextAsset.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Math.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/EnumNames.h"
#include "engine/serial/FieldRange.h"

// Component and data-asset types for the serial tests: one of every field kind.
namespace engine::serial::testing {

enum class Line { Red, Blue, Yellow };
// Has no EnumNames table, so JSON holds its number. Fast is 7, not 1, so writing its position
// instead of its value would show.
enum class Mode : int16_t { Off = 0, Fast = 7 };

// A plain struct used as a field becomes a nested JSON object, and its keys are reported with the
// outer one in front, as in stop.count.
struct Stop {
    int count = 0;
    std::string label;
    math::Vector3 at{0.0f};

    template <class V>
    void VisitFields(V& v) {
        v("count", count);
        v("label", label);
        v("at", at);
    }
    // Compares all three members, which also lets whole vectors of stops be compared.
    bool operator==(const Stop&) const = default;
};

class IMover {
public:
    virtual ~IMover() = default;
    virtual float Speed() const = 0;
};

// Notes what its fields were when Awake ran, so tests see that fields come first.
class Mover : public core::Behaviour, public IMover {
public:
    float speed = 1.0f;
    core::Ref<core::GameObject> target;
    // No test gives a speed of -1, so this value means that Awake has not run.
    float speedAtAwake = -1.0f;
    std::string targetAtAwake;
    int awakeCount = 0;

    float Speed() const override { return speed; }

    // The records made in Awake are left out on purpose of copying: a clone starts with its own,
    // and its count of 1 is not inherited.
    template <class V>
    void VisitFields(V& v) {
        v("speed", speed);
        v("target", target);
    }

protected:
    // Using the target's name here needs the reference to be resolved already. The name is kept as
    // text, so it can be checked later without the target.
    void Awake() override {
        ++awakeCount;
        speedAtAwake = speed;
        targetAtAwake = target ? target->GetName() : "";
    }
};

// A data asset, possibly gated by a master definition.
struct Definition {
    std::string title;
    int level = 0;
    // May be null. Pointing to the same type, it lets definitions form a chain.
    std::shared_ptr<const Definition> master;

    template <class V>
    void VisitFields(V& v) {
        v("title", title);
        v("level", level);
        v("master", master);
    }
};

struct Other {
    int value = 0;
    template <class V>
    void VisitFields(V& v) {
        v("value", value);
    }
};

class AllKinds : public core::Component {
public:
    bool flag = false;
    int count = 3;
    int share = 50;  // a percentage: read with a range
    int64_t big = 0;
    float ratio = 0.5f;
    double precise = 0.25;
    std::string text = "default";
    Line line = Line::Red;
    Mode mode = Mode::Off;
    math::Vector2 v2{0.0f};
    math::Vector3 v3{0.0f};
    math::Vector4 v4{0.0f};
    math::Quaternion turn{1.0f, 0.0f, 0.0f, 0.0f};
    math::Color color;
    math::Color32 tint;
    std::vector<int> numbers;
    std::vector<bool> flags;
    std::vector<Stop> stops;
    Stop stop;
    core::Ref<core::GameObject> object;
    core::Ref<Mover> mover;
    core::Ref<core::Transform> place;
    core::Ref<IMover> anyMover;
    std::vector<core::Ref<core::GameObject>> objects;
    std::shared_ptr<const core::TextAsset> note;
    std::shared_ptr<const Definition> definition;

    template <class V>
    void VisitFields(V& v) {
        v("flag", flag);
        v("count", count);
        // Both ends are allowed: 0 and 100 pass, -1 and 101 are refused.
        v("share", share, FieldRange::Between(0, 100));
        v("big", big);
        v("ratio", ratio);
        v("precise", precise);
        v("text", text);
        v("line", line);
        v("mode", mode);
        v("v2", v2);
        v("v3", v3);
        v("v4", v4);
        v("turn", turn);
        v("color", color);
        v("tint", tint);
        v("numbers", numbers);
        v("flags", flags);
        v("stops", stops);
        v("stop", stop);
        v("object", object);
        v("mover", mover);
        v("place", place);
        v("anyMover", anyMover);
        v("objects", objects);
        v("note", note);
        v("definition", definition);
    }
};

// Numbers that must lie in ranges.
class Ranged : public core::Component {
public:
    int level = 1;
    float speed = 1.0f;
    math::Vector2 size{1.0f};
    std::vector<float> delays;

    template <class V>
    void VisitFields(V& v) {
        v("level", level, FieldRange::Between(1, 20));
        v("speed", speed, FieldRange::Above(0, 10));
        // The range holds for x and y separately, so [1, 0] is refused because of y.
        v("size", size, FieldRange::Above(0, 5));
        // The range applies to the elements, not to the length of the list.
        v("delays", delays, FieldRange::Between(0, 60));
    }
};

// A component the registry does not know.
class Unregistered : public core::Component {};

// These strings are what a document gives as a component's type, and they also appear in error
// messages, so renaming one breaks test data and expected texts.
inline void RegisterTestTypes(ComponentRegistry& registry) {
    registry.Register<Mover>("Mover");
    registry.Register<AllKinds>("AllKinds");
    registry.Register<Ranged>("Ranged");
    registry.RegisterAsset<Definition>("Definition");
    registry.RegisterAsset<Other>("Other");
}

// The build must define DEPOT_SOURCE_DIR as a string literal.
inline std::string DataDir() {
    return std::string(DEPOT_SOURCE_DIR) + "/tests/data";
}

}  // namespace engine::serial::testing

// Has to be declared before anything instantiates EnumNames for Line. VisitFields in AllKinds is a
// template, so merely defining it above does not do so.
template <>
struct engine::serial::EnumNames<engine::serial::testing::Line> {
    // A new enumerator needs an entry here and a larger array size.
    static constexpr std::array<std::pair<testing::Line, std::string_view>, 3> values{
        {{testing::Line::Red, "Red"},
         {testing::Line::Blue, "Blue"},
         {testing::Line::Yellow, "Yellow"}}};
};

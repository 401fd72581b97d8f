/*
 * Takes component fields through scene JSON and back, and checks that bad documents are refused
 * with exact messages. Documents go in through the fixture's Read, which replaces the active scene
 * first, so references taken from an earlier scene must not be used after it. Expected messages
 * join the file name test.json, the object path and the component type, and are compared as whole
 * strings, so a change of wording in the reader fails here. The records that Mover makes in Awake
 * show what had been filled in by then. The enum name test at the end needs no scene at all.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/DataError.h"
#include "engine/core/Log.h"
#include "engine/serial/SceneWriter.h"
#include "tests/engine/serial/SerialFixture.h"

namespace engine::serial::testing {
namespace {

using Json = SceneReader::Json;

class FieldsTest : public SerialFixture {};

// The values set here differ from the member defaults written in AllKinds, so a field lost while
// writing or reading fails its own check instead of passing on its default.
TEST_F(FieldsTest, EveryFieldKindSurvivesWritingAndReading) {
    core::GameObject& root = runtime.CreateGameObject("Root");
    core::GameObject& moverObject =
        runtime.GetActiveScene().CreateGameObject("Mover", &root.GetTransform());
    Mover& moverComponent = moverObject.AddComponent<Mover>();
    core::GameObject& holder =
        runtime.GetActiveScene().CreateGameObject("Holder", &root.GetTransform());
    AllKinds& all = holder.AddComponent<AllKinds>();
    all.flag = true;
    all.count = -42;
    all.share = 75;
    // Two to the power of 40 does not fit in 32 bits, so narrowing anywhere on the way would
    // change it.
    all.big = int64_t{1} << 40;
    // 0.1 has no exact binary form. The checks below use exact equality, so the JSON text must
    // carry enough digits to restore the same float and the same double.
    all.ratio = 0.1f;
    all.precise = 0.1;
    // The quotes and the newline must be escaped in JSON text and unescaped again on reading.
    all.text = "Bus \"A\"\n";
    all.line = Line::Yellow;
    all.mode = Mode::Fast;
    all.v2 = {1, 2};
    all.v3 = {3, 4, 5};
    all.v4 = {6, 7, 8, 9};
    all.turn = math::EulerDegrees({10, 20, 30});
    all.color = {0.1f, 0.2f, 0.3f, 0.4f};
    all.tint = {0, 128, 255, 60};
    all.numbers = {1, 2, 3};
    all.flags = {true, false, true};
    all.stops = {{1, "a", {1, 2, 3}}, {2, "b", {0, 0, 1}}};
    all.stop = {5, "x", {0, 1, 0}};
    all.object = &moverObject;
    all.mover = &moverComponent;
    all.place = &moverObject.GetTransform();
    // IMover is not derived from Component, so this reference is given both the interface pointer
    // and the component that implements it.
    all.anyMover = core::Ref<IMover>(&moverComponent, moverComponent);
    // The null in the middle must keep its place: were it dropped, the Mover object would move
    // from index 2 to index 1.
    all.objects = {&holder, nullptr, &moverObject};
    all.note = resources.Load<core::TextAsset>("Notes/hello");
    all.definition = resources.Load<Definition>("Definitions/b_second");
    // Without this stop, two failed loads would be null before and after the trip, and the asset
    // comparisons at the end would pass on nothing.
    ASSERT_TRUE(all.note && all.definition);

    const Json written = SceneWriter(registry, &resources).WriteScene(runtime.GetActiveScene());
    // The indices follow the order of creation: Root is object 0, Mover its child 0 and Holder its
    // child 1. Creating Holder first would make this look at the wrong object.
    const Json& fields = written["objects"][0]["children"][1]["components"][0]["fields"];
    // Line has an EnumNames table and is written by name. Mode has none and is written as its
    // number, 7 for Fast.
    EXPECT_EQ(fields["line"], "Yellow");
    EXPECT_EQ(fields["mode"], 7);
    EXPECT_EQ(fields["note"], "Notes/hello");
    EXPECT_EQ(fields["tint"], Json::parse("[0, 128, 255, 60]"));

    // Through text, as a file would be; reading replaces the scene that held the originals.
    const std::vector<Stop> stops = all.stops;
    const Stop stop = all.stop;
    const auto note = all.note;
    const auto definition = all.definition;
    core::Scene& copy = Read(written.dump(2));
    core::GameObject* newMover = copy.Find("Root/Mover");
    core::GameObject* newHolder = copy.Find("Root/Holder");
    ASSERT_TRUE(newMover && newHolder);
    const AllKinds& read = *newHolder->GetComponent<AllKinds>();
    EXPECT_TRUE(read.flag);
    EXPECT_EQ(read.count, -42);
    EXPECT_EQ(read.share, 75);
    EXPECT_EQ(read.big, int64_t{1} << 40);
    EXPECT_EQ(read.ratio, 0.1f);
    EXPECT_EQ(read.precise, 0.1);
    EXPECT_EQ(read.text, "Bus \"A\"\n");
    EXPECT_EQ(read.line, Line::Yellow);
    EXPECT_EQ(read.mode, Mode::Fast);
    EXPECT_EQ(read.v2, math::Vector2(1, 2));
    EXPECT_EQ(read.v3, math::Vector3(3, 4, 5));
    EXPECT_EQ(read.v4, math::Vector4(6, 7, 8, 9));
    EXPECT_EQ(read.turn, math::EulerDegrees({10, 20, 30}));
    EXPECT_EQ(read.color, (math::Color{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(read.tint, (math::Color32{0, 128, 255, 60}));
    EXPECT_EQ(read.numbers, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(read.flags, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(read.stops, stops);
    EXPECT_EQ(read.stop, stop);
    // References are compared with objects of the new scene. They must have been resolved again,
    // not carried over as old addresses.
    EXPECT_EQ(read.object.Get(), newMover);
    EXPECT_EQ(read.mover.Get(), newMover->GetComponent<Mover>());
    EXPECT_EQ(read.place.Get(), &newMover->GetTransform());
    // Mover has two bases, so its IMover part may lie at another address than the Mover itself.
    // The cast makes both sides the same kind of pointer.
    EXPECT_EQ(read.anyMover.Get(), static_cast<IMover*>(newMover->GetComponent<Mover>()));
    ASSERT_EQ(read.objects.size(), 3u);
    EXPECT_EQ(read.objects[0].Get(), newHolder);
    EXPECT_EQ(read.objects[1].Get(), nullptr);
    EXPECT_EQ(read.objects[2].Get(), newMover);
    // Shared pointers compare by address, so this asks for the very same asset instance that was
    // loaded before, found again through its path.
    EXPECT_EQ(read.note, note);
    EXPECT_EQ(read.definition, definition);
}

// Leaving a key out is normal and keeps the member's initial value. A key nobody asks for is
// reported but does not stop the read, so count is still 7 beside the misspelt one.
TEST_F(FieldsTest, MissingKeysKeepDefaultsAndUnknownKeysAreWarnedAbout) {
    // The capture has to exist before Read, because the warnings are logged while reading.
    core::LogCapture log;
    core::Scene& scene = Read(R"({"objects": [{"name": "Depot", "children": [{"name": "Bus",
        "wheels": 4, "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "size": 1},
        "components": [{"type": "AllKinds", "fields": {"count": 7, "speeed": 2, "tint": [1, 2, 3],
                                                       "stop": {"lable": "x"}}}]}]}]})");
    const core::GameObject* bus = scene.Find("Depot/Bus");
    ASSERT_NE(bus, nullptr);
    const AllKinds& all = *bus->GetComponent<AllKinds>();
    EXPECT_EQ(all.count, 7);
    EXPECT_EQ(all.text, "default");
    EXPECT_EQ(all.ratio, 0.5f);
    EXPECT_EQ(all.tint, (math::Color32{1, 2, 3, 255}));  // a colour without alpha is opaque
    EXPECT_EQ(bus->GetTransform().GetLocalPosition(), math::Vector3(1, 2, 3));
    // The three rotation numbers are Euler degrees. They pass through a quaternion and back, which
    // rounds, hence the tolerance.
    EXPECT_NEAR(bus->GetTransform().GetLocalEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(bus->GetTransform().GetLocalScale(), math::Vector3(1));
    // The order is part of the check: the object's own keys come before those of its component,
    // and stop.lable comes before speeed although speeed stands earlier in the document.
    EXPECT_EQ(
        log.Texts(core::LogLevel::Warning),
        (std::vector<std::string>{
            R"(test.json: object "Depot/Bus": unknown field "wheels")",
            R"(test.json: object "Depot/Bus": unknown field "transform.size")",
            R"(test.json: object "Depot/Bus": component "AllKinds": unknown field "stop.lable")",
            R"(test.json: object "Depot/Bus": component "AllKinds": unknown field "speeed")",
        }));
}

// A case fills either fields or bus and leaves the other null. With fields, message is only the
// part after the common prefix; with bus, it is the whole text.
struct BadCase {
    const char* bus;  // the object "Bus" under "Depot"; FIELDS stands for the AllKinds fields
    const char* fields;
    const char* message;
};

TEST_F(FieldsTest, BadDataNamesFileObjectAndField) {
    // The ids matter to the cases: Depot is 1, Bus 2, the Mover 3 and the AllKinds 4, while 99
    // belongs to nothing. FIELDS stands bare, so the text becomes valid JSON only once it is
    // replaced.
    const std::string standard =
        R"({"id": 2, "name": "Bus", "components": [{"type": "Mover", "id": 3},
                                                 {"type": "AllKinds", "id": 4, "fields": FIELDS}]})";
    const std::string prefix = R"(test.json: object "Depot/Bus": component "AllKinds": )";
    // Each row holds one fault. 3000000000 is an integer but exceeds 2147483647; 1e39 and -4e38
    // fit a double but not a float, whose limit is about 3.4e38. In the stops row the empty first
    // element is accepted, so the error names index 1. An object id may stand for a component on
    // that object, so mover 1 fails only because Depot has no Mover.
    const BadCase cases[] = {
        {nullptr, R"({"ratio": "fast"})", "field \"ratio\": expected a number"},
        {nullptr, R"({"flag": 1})", "field \"flag\": expected true or false"},
        {nullptr, R"({"count": 1.5})", "field \"count\": expected an integer"},
        {nullptr, R"({"count": 3000000000})",
         "field \"count\": expected an integer from -2147483648 to 2147483647"},
        {nullptr, R"({"share": 101})", "field \"share\": expected a number from 0 to 100"},
        {nullptr, R"({"share": -1})", "field \"share\": expected a number from 0 to 100"},
        {nullptr, R"({"v3": [1, -1e39, 0]})", "field \"v3\": the number is too large for a float"},
        {nullptr, R"({"text": 5})", "field \"text\": expected a string"},
        {nullptr, R"({"ratio": 1e39})", "field \"ratio\": the number is too large for a float"},
        {nullptr, R"({"v3": [1, -4e38, 0]})",
         "field \"v3\": the number is too large for a float"},
        {nullptr, R"({"v3": [1, 2]})", "field \"v3\": expected an array of 3 numbers"},
        {nullptr, R"({"turn": [1, "a", 3]})",
         "field \"turn\": expected [x, y, z, w] or Euler degrees [x, y, z]"},
        {nullptr, R"({"color": [1, 1]})", "field \"color\": expected a colour [r, g, b, a]"},
        {nullptr, R"({"tint": [0.5, 1, 1]})", "field \"tint\": expected an integer"},
        {nullptr, R"({"tint": [1, 1, 256]})", "field \"tint\": expected an integer from 0 to 255"},
        {nullptr, R"({"tint": [1, 1]})",
         "field \"tint\": expected a colour [r, g, b, a] of integers 0-255"},
        {nullptr, R"({"line": "Purple"})",
         "field \"line\": unknown value \"Purple\" (expected one of Red, Blue, Yellow)"},
        {nullptr, R"({"mode": "Fast"})", "field \"mode\": expected an integer"},
        {nullptr, R"({"numbers": {"a": 1}})", "field \"numbers\": expected an array"},
        {nullptr, R"({"numbers": [1, true]})", "field \"numbers[1]\": expected an integer"},
        {nullptr, R"({"stop": {"count": "x"}})", "field \"stop.count\": expected an integer"},
        {nullptr, R"({"stops": [{}, {"at": [1]}]})",
         "field \"stops[1].at\": expected an array of 3 numbers"},
        {nullptr, R"({"object": "Depot"})",
         "field \"object\": expected the id of an object or component, or null"},
        {nullptr, R"({"object": 99})", "field \"object\": no object or component has id 99"},
        {nullptr, R"({"object": 3})",
         "field \"object\": id 3 is a component of type Mover, not an object"},
        {nullptr, R"({"mover": 4})",
         "field \"mover\": id 4 is a component of type AllKinds, not Mover"},
        {nullptr, R"({"mover": 1})",
         "field \"mover\": id 1 is the object \"Depot\", which has no Mover"},
        {nullptr, R"({"objects": [1, 4]})",
         "field \"objects[1]\": id 4 is a component of type AllKinds, not an object"},
        {nullptr, R"({"note": "Notes/missing"})",
         "field \"note\": no TextAsset at the resource path \"Notes/missing\""},
        {nullptr, R"({"definition": 3})", "field \"definition\": expected a resource path or null"},
        {nullptr, R"([1])", "field \"fields\": expected an object"},
        {R"({"name": "Bus", "active": "yes"})", nullptr,
         R"(test.json: object "Depot/Bus": field "active": expected true or false)"},
        {R"({"name": "Bus", "transform": {"position": [1, 2]}})", nullptr,
         R"(test.json: object "Depot/Bus": field "transform.position": expected an array of 3 numbers)"},
        {R"({"name": "Bus", "components": [{"type": "Nope"}]})", nullptr,
         R"(test.json: object "Depot/Bus": unknown component type "Nope")"},
        {R"({"name": "Bus", "components": [{"id": 3}]})", nullptr,
         R"(test.json: object "Depot/Bus": component 0: field "type": expected a component type name)"},
        {R"({"name": "Bus", "components": [{"type": "Mover", "id": 1}]})", nullptr,
         R"(test.json: object "Depot/Bus": component "Mover": id 1 is used twice)"},
        {R"({"name": "Bus", "components": [{"type": "Mover", "enabled": 0}]})", nullptr,
         R"(test.json: object "Depot/Bus": component "Mover": field "enabled": expected true or false)"},
        {R"({"name": "Bus", "children": {}})", nullptr,
         R"(test.json: object "Depot/Bus": field "children": expected an array of objects)"},
        {R"({"name": 7})", nullptr,
         R"(test.json: object "Depot": children: field "name": expected a string)"},
    };
    for (const BadCase& bad : cases) {
        // This is a copy, so filling in the fields leaves standard intact for the next case.
        std::string bus = bad.bus ? bad.bus : standard;
        if (bad.fields != nullptr) {
            // 6 is the length of FIELDS. A row that set both bus and fields would need that word
            // in its bus text, or find returns npos and replace throws.
            bus.replace(bus.find("FIELDS"), 6, bad.fields);
        }
        // Bus becomes a child of Depot, which gives the path Depot/Bus in the messages and makes
        // id 1 taken.
        const std::string document =
            R"({"objects": [{"id": 1, "name": "Depot", "children": [)" + bus + "]}]}";
        const std::string expected = bad.fields ? prefix + bad.message : bad.message;
        try {
            Read(document);
            // Reached only when Read accepted the document, which would otherwise count as a pass.
            // The loop then goes on, so one run reports all failing rows.
            ADD_FAILURE() << "no error for " << bus;
        } catch (const core::DataError& error) {
            // The expected side is a std::string, so the texts are compared and not the pointers.
            EXPECT_EQ(error.what(), expected) << bus;
        }
    }
}

// Between admits both of its ends, while Above shuts out the lower end and admits the upper one.
TEST_F(FieldsTest, RangedNumbersAreReadAtTheirBoundsAndRefusedBeyondThem) {
    // 20, 10, 5, 0 and 60 lie exactly on allowed ends. Size cannot be 0, so 0.001 stands just
    // above that open end.
    const std::string bounds = R"({"level": 20, "speed": 10, "size": [5, 0.001],
                                   "delays": [0, 60]})";
    core::Scene& scene = Read(R"({"objects": [{"name": "R", "components": [
        {"type": "Ranged", "fields": )" + bounds + "}]}]}");
    const Ranged& read = *scene.Find("R")->GetComponent<Ranged>();
    EXPECT_EQ(read.level, 20);
    EXPECT_EQ(read.speed, 10.0f);
    EXPECT_EQ(read.size, math::Vector2(5.0f, 0.001f));
    EXPECT_EQ(read.delays, (std::vector<float>{0.0f, 60.0f}));
    // WriteObject gives the object itself, so components is at the top level here, without the
    // objects array that WriteScene puts around it.
    const Json written = SceneWriter(registry, &resources).WriteObject(*scene.Find("R"));
    EXPECT_EQ(written["components"][0]["fields"]["level"], 20);
    EXPECT_EQ(written["components"][0]["fields"]["delays"], Json::parse("[0.0, 60.0]"));

    const std::string prefix = R"(test.json: object "R": component "Ranged": field )";
    // Level 0 is refused for being below 1, speed 0 because its lower end is shut out. One bad
    // part of a vector is reported under the field's name, size, but a bad element of a list gets
    // its index, delays[1].
    const std::pair<const char*, std::string> cases[] = {
        {R"({"level": 0})", R"("level": expected a number from 1 to 20)"},
        {R"({"level": 21})", R"("level": expected a number from 1 to 20)"},
        {R"({"speed": 0})", R"("speed": expected a number above 0 and at most 10)"},
        {R"({"speed": -3})", R"("speed": expected a number above 0 and at most 10)"},
        {R"({"speed": 1e9})", R"("speed": expected a number above 0 and at most 10)"},
        {R"({"size": [1, 0]})", R"("size": expected a number above 0 and at most 5)"},
        {R"({"delays": [1, -0.5]})", R"("delays[1]": expected a number from 0 to 60)"},
    };
    for (const auto& [fields, message] : cases) {
        try {
            Read(R"({"objects": [{"name": "R", "components": [{"type": "Ranged", "fields": )" +
                 std::string(fields) + "}]}]}");
            ADD_FAILURE() << "no error for " << fields;
        } catch (const core::DataError& error) {
            EXPECT_EQ(error.what(), prefix + message);
        }
    }
}

// The first object is sound and the second refers to id 9, which nothing has. The failure must
// also undo what was made for the first.
TEST_F(FieldsTest, AFailedReadLeavesNothingBehind) {
    EXPECT_THROW(Read(R"({"objects": [{"name": "Good", "components": [{"type": "Mover"}]},
                                      {"name": "Bad", "components": [{"type": "Mover",
                                       "fields": {"target": 9}}]}]})"),
                 core::DataError);
    // Read threw before it could return its scene, but it had already made that scene the active
    // one.
    core::Scene& scene = runtime.GetActiveScene();
    // Good can still be found by name at this point, yet its Mover is already gone.
    EXPECT_EQ(scene.Find("Good")->GetComponentInChildren<Mover>(), nullptr);
    // The objects themselves are counted only after a frame has run, since Good was still there
    // just before it.
    runtime.Frame();
    EXPECT_EQ(scene.ObjectCount(), 0u);
    EXPECT_EQ(runtime.LiveBehaviourCount(), 0u);
}

// Bus refers to id 7, which comes last in the document. Its name can be known in Awake only if all
// objects exist and references are resolved before the first Awake runs.
TEST_F(FieldsTest, AwakeSeesEveryFieldAndForwardReference) {
    core::Scene& scene = Read(R"({"objects": [
        {"name": "Bus", "components": [{"type": "Mover", "fields": {"speed": 3, "target": 7}}]},
        {"name": "Off", "active": false, "components": [{"type": "Mover"}]},
        {"name": "Lazy", "components": [{"type": "Mover", "enabled": false}]},
        {"id": 7, "name": "Stop"}]})");
    const Mover& bus = *scene.Find("Bus")->GetComponent<Mover>();
    EXPECT_EQ(bus.awakeCount, 1);
    EXPECT_EQ(bus.speedAtAwake, 3.0f);
    EXPECT_EQ(bus.targetAtAwake, "Stop");
    // An inactive object holds back Awake. A disabled component on an active object, as on Lazy
    // below, still gets it.
    EXPECT_EQ(scene.Find("Off")->GetComponent<Mover>()->awakeCount, 0);
    const Mover& lazy = *scene.Find("Lazy")->GetComponent<Mover>();
    EXPECT_EQ(lazy.awakeCount, 1);
    EXPECT_FALSE(lazy.IsActiveAndEnabled());
    // Roots must keep the order of the document.
    std::vector<std::string> roots;
    for (core::GameObject* root : scene.GetRootGameObjects()) {
        roots.push_back(root->GetName());
    }
    EXPECT_EQ(roots, (std::vector<std::string>{"Bus", "Off", "Lazy", "Stop"}));
}

}  // namespace
}  // namespace engine::serial::testing

namespace engine::serial::testing {
namespace {

// The static_assert also requires the lookup to work at compile time. 42 is a legal value of Line,
// whose underlying type is int, though no enumerator has it.
TEST(EnumNameTest, NamesAValueOfANamedEnumerationAndNothingElse) {
    static_assert(EnumName(Line::Yellow) == "Yellow");
    EXPECT_EQ(EnumName(Line::Blue), "Blue");
    EXPECT_EQ(EnumName(static_cast<Line>(42)), "");
}

}  // namespace
}  // namespace engine::serial::testing

/*
 * Checks how AnimatorController is built from JSON, either a file on disk or a parsed document,
 * and what the loader says when the input is bad. One test reads a good controller and follows its
 * indices from state to clip and from transition to state. The others pass bad input through
 * ErrorOf, which turns the thrown error into a string, and compare that text with the source name,
 * the path of the field and the problem. The wording, and the order in which the loader checks its
 * sections, are therefore part of what is tested.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimatorController.h"

namespace engine::anim {
namespace {

using nlohmann::json;

std::string DataPath(const char* name) {
    return std::string(DEPOT_SOURCE_DIR) + "/tests/data/anim/" + name;
}

// The message of the error the loader throws, or "" if it loads.
template <class Load>
std::string ErrorOf(Load load) {
    // Only runtime_error and its subclasses are turned into text. Another exception type leaves
    // the helper and fails the test, so it can't pass for a loader message.
    try {
        load();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    // Each expected message is non-empty, so input that loads by mistake fails the comparison.
    return "";
}

TEST(AnimatorControllerTest, LoadsAControllerFileWithItsClipsStatesAndBindings) {
    auto controller = AnimatorController::FromFile(DataPath("BusDoor.json"));
    EXPECT_EQ(controller->GetName(), "BusDoor");
    ASSERT_EQ(controller->Layers().size(), 1u);
    const AnimatorLayer& layer = controller->Layers()[0];
    EXPECT_EQ(layer.states[layer.defaultState].name, "Closed");
    // The fixed indices 1 and 2 rely on states keeping the order they have in the file. A
    // transition's destination is an index into the same layer's states, just as a state's clip is
    // an index into Clips().
    const AnimatorState& open = layer.states[1];
    EXPECT_EQ(controller->Clips()[static_cast<size_t>(open.clip)].GetLength(), 0.5f);
    ASSERT_EQ(open.transitions.size(), 1u);
    EXPECT_EQ(layer.states[open.transitions[0].destination].name, "DoorClose");
    EXPECT_FALSE(open.transitions[0].hasExitTime);
    EXPECT_TRUE(layer.states[2].transitions[0].hasExitTime);
    // Both clips move the same door: one binding.
    ASSERT_EQ(controller->Bindings().size(), 1u);
    EXPECT_EQ(controller->Bindings()[0].path, "Body/Door");
}

TEST(AnimatorControllerTest, BadFilesNameThePathAndTheProblem) {
    // The words after the path are the system's own text for a missing file, so this expectation
    // holds where the platform phrases it that way.
    const std::string missing = DataPath("Missing.json");
    EXPECT_EQ(ErrorOf([&] { AnimatorController::FromFile(missing); }),
              missing + ": cannot open: No such file or directory");
    const std::string badSpeed = DataPath("BadSpeed.json");
    EXPECT_EQ(ErrorOf([&] { AnimatorController::FromFile(badSpeed); }),
              badSpeed + ": layers[0].states[0].speed: expected a number");
    const std::string notJson = DataPath("NotJson.json");
    // rfind with position 0 can match only at the start, so a result of 0 means the message begins
    // with this prefix. The detail after the prefix is left open.
    EXPECT_EQ(ErrorOf([&] {
                  AnimatorController::FromFile(notJson);
              }).rfind(notJson + ": not valid JSON", 0),
              0u);
}

TEST(AnimatorControllerTest, BadDataNamesTheField) {
    struct Case {
        const char* document;
        const char* message;
    };
    // The parameter and clip cases leave "layers" empty, which is an error in itself, as the
    // second case shows. Expecting the parameter or clip message pins that those sections are
    // checked first. Indices in a path count from zero, and a duplicate is reported at its second
    // use: two states named "A" give states[1].
    const Case cases[] = {
        {R"([])", "c: expected an object"},
        {R"({"layers": []})", "c: layers: needs at least one layer"},
        {R"({"layers": [{"states": [{"name": "A", "clip": "Nope"}]}]})",
         "c: layers[0].states[0].clip: no clip named \"Nope\""},
        {R"({"layers": [{"states": [{"name": "A"}, {"name": "A"}]}]})",
         "c: layers[0].states[1].name: state \"A\" is defined twice"},
        {R"({"layers": [{"states": [{"name": "A"}], "defaultState": "B"}]})",
         "c: layers[0].defaultState: no state named \"B\""},
        {R"({"layers": [{"states": [{"name": "A", "transitions": [{"to": "B"}]}]}]})",
         "c: layers[0].states[0].transitions[0].to: no state named \"B\""},
        {R"({"layers": [{"states": [{"name": "A", "transitions": [{"to": "A",
             "conditions": [{"parameter": "Go"}]}]}]}]})",
         "c: layers[0].states[0].transitions[0].conditions[0].parameter: no parameter named "
         "\"Go\""},
        {R"({"parameters": [{"name": "Go", "type": "bool"}],
             "layers": [{"states": [{"name": "A", "transitions": [{"to": "A",
             "conditions": [{"parameter": "Go", "mode": "greater", "value": 1}]}]}]}]})",
         "c: layers[0].states[0].transitions[0].conditions[0].mode: \"greater\" does not apply to "
         "parameter \"Go\""},
        {R"({"parameters": [{"name": "Speed", "type": "float"}],
             "layers": [{"states": [{"name": "A", "transitions": [{"to": "A",
             "conditions": [{"parameter": "Speed", "mode": "less"}]}]}]}]})",
         "c: layers[0].states[0].transitions[0].conditions[0].value: missing"},
        {R"({"parameters": [{"name": "Go", "type": "trigger"}],
             "layers": [{"states": [{"name": "A"}], "anyState": [{"to": "A"}]}]})",
         "c: layers[0].anyState[0].conditions: an any-state transition needs a condition"},
        {R"({"parameters": [{"name": "Go", "type": "string"}], "layers": []})",
         "c: parameters[0].type: expected \"bool\", \"float\", \"int\" or \"trigger\", not "
         "\"string\""},
        {R"({"parameters": [{"name": "N", "type": "int", "default": 1.5}], "layers": []})",
         "c: parameters[0].default: expected a whole number"},
        {R"({"clips": {"Door": {"curves": [{"path": "Door", "property": "colour",
             "keys": [{"time": 0, "value": [0, 0, 0]}]}]}}, "layers": []})",
         "c: clips.Door.curves[0].property: expected \"position\", \"rotation\" or \"scale\", not "
         "\"colour\""},
        {R"({"clips": {"Door": {"curves": [{"property": "scale",
             "keys": [{"time": 1, "value": [0, 0, 0]}, {"time": 1, "value": [1, 1, 1]}]}]}},
             "layers": []})",
         "c: clips.Door.curves[0].keys[1].time: keys must be in increasing time order"},
        {R"({"clips": {"Door": {"curves": [{"property": "scale",
             "keys": [{"time": 0, "value": [0, 0]}]}]}}, "layers": []})",
         "c: clips.Door.curves[0].keys[0].value: expected three numbers [x, y, z]"},
        {R"({"clips": {"Door": {"curves": [{"property": "scale", "keys": []}]}}, "layers": []})",
         "c: clips.Door.curves[0].keys: needs at least one key"},
    };
    for (const Case& item : cases) {
        // Parsing stays outside ErrorOf, so a typing slip in a case's JSON fails the test as a
        // parse error and isn't compared with the loader's message.
        const json document = json::parse(item.document);
        EXPECT_EQ(ErrorOf([&] { AnimatorController::FromJson(document, "c"); }), item.message)
            << item.document;
    }
}

}  // namespace
}  // namespace engine::anim

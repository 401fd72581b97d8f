#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/DataError.h"
#include "tests/engine/serial/SerialFixture.h"
#include "tests/support/TempFolder.h"

namespace engine::serial::testing {
namespace {

class NestingTest : public SerialFixture {};

// A scene document with one root whose children nest depth levels below it. Built by moving:
// copies of a JSON value recurse once per level.
SceneReader::Json Chain(int depth) {
    SceneReader::Json object = {{"name", "o"}};
    for (int i = 0; i < depth; ++i) {
        SceneReader::Json parent = {{"name", "o"}, {"children", SceneReader::Json::array()}};
        parent["children"].push_back(std::move(object));
        object = std::move(parent);
    }
    SceneReader::Json document = {{"objects", SceneReader::Json::array()}};
    document["objects"].push_back(std::move(object));
    return document;
}

TEST_F(NestingTest, ChildrenNestedThousandsDeepAreRefusedAndNothingIsBuilt) {
    // From a file the JSON limit stops them before any object is made.
    depot::testing::TempFolder temp("nesting");
    std::string text = R"({"objects": [)";
    for (int i = 0; i < 5000; ++i) {
        text += R"({"children": [)";
    }
    text += "{}";
    for (int i = 0; i < 5000; ++i) {
        text += "]}";
    }
    text += "]}";
    const std::string file = (temp / "Deep.json").string();
    std::ofstream(file) << text;
    try {
        reader->LoadScene(file, -1);
        ADD_FAILURE() << "no error for the file";
    } catch (const core::DataError& error) {
        EXPECT_EQ(std::string(error.what()).rfind(file + ": not valid JSON: nested deeper", 0),
                  0u)
            << error.what();
    }

    // A document made in memory meets the builder's own limit.
    SceneReader::Json document = Chain(5000);
    core::Scene& scene = runtime.ReplaceActiveScene("Test", "test.json", -1);
    try {
        reader->ReadScene(document, "test.json", scene);
        ADD_FAILURE() << "no error for the document";
    } catch (const core::DataError& error) {
        const std::string message = error.what();
        EXPECT_EQ(message.rfind("test.json: object \"o/o/", 0), 0u) << message.substr(0, 80);
        EXPECT_NE(message.find("\": children: objects nested deeper than 100 levels"),
                  std::string::npos);
    }
    runtime.Frame();
    EXPECT_EQ(scene.ObjectCount(), 0u);

    // Right at the limit the hierarchy is built.
    document = Chain(SceneReader::MaxObjectDepth - 1);
    reader->ReadScene(document, "test.json", scene);
    EXPECT_EQ(scene.ObjectCount(), static_cast<size_t>(SceneReader::MaxObjectDepth));
}

}  // namespace
}  // namespace engine::serial::testing

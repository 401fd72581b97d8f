#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/SceneReader.h"
#include "tests/engine/serial/TestTypes.h"

namespace engine::serial::testing {

// A runtime with the test types registered and the test resource folder.
class SerialFixture : public ::testing::Test {
protected:
    SerialFixture() {
        RegisterTestTypes(registry);
        reader = std::make_unique<SceneReader>(registry, resources, runtime);
    }

    // Reads a scene document given as text in place of the active scene, as "test.json".
    core::Scene& Read(std::string_view text) {
        core::Scene& scene = runtime.ReplaceActiveScene("Test", "test.json", -1);
        reader->ReadScene(SceneReader::Json::parse(text), "test.json", scene);
        return scene;
    }

    core::Runtime runtime;
    ComponentRegistry registry;
    core::Resources resources{DataDir() + "/Resources"};
    std::unique_ptr<SceneReader> reader;
};

}  // namespace engine::serial::testing

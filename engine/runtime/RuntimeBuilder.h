#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"

namespace engine::serial {
class ComponentRegistry;
}

namespace engine::render {
class RenderHost;
}

namespace engine::runtime {

// One layer's part of a runtime: its component and data-asset types, and the systems and
// state-report sections of its own. Each layer has one, named RegisterTypes in its namespace.
using Registration =
    std::function<void(core::Runtime& runtime, serial::ComponentRegistry& registry)>;

// Assembles a runtime: the engine's systems in their frame order, the registrations of the
// layers above, the assets, and the wiring between systems (scene loads traced, navigation
// meshes built as scenes load). The executable, the test fixtures and the benchmarks all build
// their runtimes here, so they run the same frame.
class RuntimeBuilder {
public:
    // Every field has a default, so a designated initializer names only what it changes.
    struct Settings {
        // The authored data root: build.json, Resources/ and shaders/.
        std::filesystem::path assets{};
        // The persistent-data folder (saves, preferences); created if missing.
        std::string dataPath{};
        std::string version{};
        // Seconds each frame advances game time; zero follows the wall clock.
        float fixedStep = 0.0f;
        float timeScale = 1.0f;
        int width = 1280;
        int height = 720;
        uint64_t seed = 0;
        // The trace file; empty for none.
        std::string tracePath{};
        // Without tweens, windows and scenery show their end state at once (tests that look at
        // states rather than animations).
        bool tweens = true;
        // Draws the frames; it must outlive the runtime. Without one nothing is drawn, but
        // shaders and materials still load.
        render::RenderHost* render = nullptr;
        // The pipeline's render features, which slow machines may do without.
        bool renderFeatures = true;
        // Smooths the edges of the 3D image with a post pass ("Hidden/Antialiasing").
        bool antialiasing = true;
    };

    explicit RuntimeBuilder(Settings settings);

    // Registrations run in the order given, after the engine's own and before any asset loads.
    RuntimeBuilder& Register(Registration registration);

    // Throws core::DataError when the build list cannot be used.
    std::unique_ptr<core::Runtime> Build() const;

private:
    Settings _settings;
    std::vector<Registration> _registrations;
};

}  // namespace engine::runtime

// Feeds arbitrary bytes to the scene reader as a scene file (or a template), with every
// component type of the game registered and the shipped resource folder, then copies the first
// root and runs one frame. What a loader relies on: no crash, no hang, and nothing but a
// core::DataError for data that cannot be used.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/DataError.h"
#include "engine/core/JsonText.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderHost.h"
#include "engine/runtime/RuntimeBuilder.h"
#include "engine/serial/SceneReader.h"
#include "game/RegisterTypes.h"
#include "main/RegisterDemoTypes.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::core::Runtime;

const std::string& SourceDir() {
    static const std::string dir = DEPOT_SOURCE_DIR;
    return dir;
}

// The runtime of one input: the systems the executable has, rendering to nothing. Its build
// list (tests/fuzz/scene_assets) is empty, so roots that switch scenes go nowhere.
struct FuzzRuntime {
    explicit FuzzRuntime(const std::string& dataFolder) {
        render = engine::render::RenderHost::Create(
            {nullptr, false, {640, 360}, SourceDir() + "/assets/shaders"}, error);
        runtime = engine::runtime::RuntimeBuilder({.assets = SourceDir() + "/tests/fuzz/scene_assets",
                                                   .dataPath = dataFolder,
                                                   .version = "1.0.0",
                                                   .fixedStep = 1.0f / 60.0f,
                                                   .seed = 1,
                                                   .render = render.get()})
                      .Register(game::RegisterTypes)
                      .Register(depot::RegisterDemoTypes)
                      .Build();
        reader = runtime->GetSystem<engine::serial::SceneReader>();
    }
    ~FuzzRuntime() { runtime->Shutdown(); }

    std::string error;
    std::unique_ptr<engine::render::RenderHost> render;
    std::unique_ptr<Runtime> runtime;
    engine::serial::SceneReader* reader = nullptr;
};

void Read(FuzzRuntime& fuzz, const engine::serial::SceneReader::Json& document) {
    if (document.is_object() && document.contains("object")) {
        if (auto source = fuzz.reader->ReadTemplate(document, "fuzz.json")) {
            fuzz.reader->Instantiate(*source);
        }
    } else {
        engine::core::Scene& scene = fuzz.runtime->ReplaceActiveScene("Fuzz", "fuzz.json", -1);
        fuzz.reader->ReadScene(document, "fuzz.json", scene);
    }
    const auto roots = fuzz.runtime->GetActiveScene().GetRootGameObjects();
    if (!roots.empty()) {
        fuzz.reader->Instantiate(*roots.front());
    }
    fuzz.runtime->Frame();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One data folder for the whole run (saves and preferences a root may write), removed at
    // exit.
    static const depot::testing::TempFolder dataFolder("scene-fuzz");
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::serial::SceneReader::Json document;
    std::string error;
    if (!engine::core::ParseJson(text, document, error)) {
        return 0;
    }
    FuzzRuntime fuzz(dataFolder.Path().string() + "/");
    try {
        Read(fuzz, document);
    } catch (const engine::core::DataError&) {
        // Unusable data, reported as such: what the reader promises.
    }
    return 0;
}

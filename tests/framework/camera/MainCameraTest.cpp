/*
 * Checks which camera counts as the main one by adding cameras to an empty runtime and switching
 * them off one at a time. The same steps run with and without a render system, as the lookup has
 * to give the same answer either way.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "framework/camera/MainCamera.h"

namespace framework::camera {
namespace {

using engine::render::Camera;

// The same answers whether the runtime's render system knows the cameras or the scene is
// searched: several candidates, one, none.
TEST(MainCameraTest, IsTheFirstEnabledTaggedCameraOfTheScene) {
    for (const bool withRenderSystem : {false, true}) {
        SCOPED_TRACE(withRenderSystem ? "with a render system" : "without one");
        // Declared before the runtime so that it is destroyed after it, since the render system
        // owned by the runtime is built on this backend.
        engine::render::NullRenderBackend backend({64, 64});
        engine::core::Runtime runtime;
        if (withRenderSystem) {
            runtime.AddSystem(
                std::make_unique<engine::render::RenderSystem>(backend, runtime.GetTime()));
        }
        auto addCamera = [&](const char* name, bool tagged) -> Camera& {
            auto& object = runtime.CreateGameObject(name);
            if (tagged) {
                object.SetTag(MainCameraTag);
            }
            return object.AddComponent<Camera>();
        };
        // The two cameras that must be passed over are created first, so a lookup that ignored the
        // tag or the enabled state would return one of them.
        addCamera("Untagged", false);
        addCamera("Disabled", true).SetEnabled(false);
        Camera& first = addCamera("First", true);
        Camera& second = addCamera("Second", true);
        const engine::core::Scene& scene = runtime.GetActiveScene();

        EXPECT_EQ(FindMainCamera(scene), &first);
        // One candidate drops out through its object and the next through the component itself;
        // both ways must exclude a camera, and with none left the answer is null.
        first.GetGameObject().SetActive(false);
        EXPECT_EQ(FindMainCamera(scene), &second);
        second.SetEnabled(false);
        EXPECT_EQ(FindMainCamera(scene), nullptr);
    }
}

}  // namespace
}  // namespace framework::camera

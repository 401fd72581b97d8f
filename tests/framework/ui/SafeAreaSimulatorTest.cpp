/*
 * Steps the static SafeArea::Sim through simulated devices with key events, or, when NDEBUG is
 * defined, checks that the component removes itself. The fixture resets the static after each test
 * because it outlives the runtime.
 */
#include "framework/ui/SafeAreaSimulator.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"

namespace framework::ui {
namespace {

struct SafeAreaSimulatorTest : ::testing::Test {
    void TearDown() override { SafeArea::Sim = SimDevice::None; }

    // Press and release each get their own frame, so one call produces exactly one release for the
    // component to react to.
    void PressAndRelease(SDL_Keycode key) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        input.GetInput().PushEvent(event);
        runtime.Frame();
        event.type = SDL_KEYUP;
        input.GetInput().PushEvent(event);
        runtime.Frame();
    }

    engine::core::LogCapture log;
    engine::core::Runtime runtime;
    // Bound during construction, so `runtime` has to stay declared above it.
    engine::input::InputSystem& input =
        runtime.AddSystem(std::make_unique<engine::input::InputSystem>(runtime.GetTime(), nullptr));
};

#ifdef NDEBUG
TEST_F(SafeAreaSimulatorTest, OutsideDevelopmentBuildsItRemovesItself) {
    engine::core::GameObject& object = runtime.CreateGameObject("Simulator");
    object.AddComponent<SafeAreaSimulator>();
    runtime.Frame();
    EXPECT_EQ(object.GetComponent<SafeAreaSimulator>(), nullptr);
}
#else
TEST_F(SafeAreaSimulatorTest, EachReleaseOfItsKeySwitchesToTheNextDeviceAndWraps) {
    runtime.CreateGameObject("Simulator").AddComponent<SafeAreaSimulator>();
    runtime.Frame();
    PressAndRelease(SDLK_b);
    EXPECT_EQ(SafeArea::Sim, SimDevice::None);
    PressAndRelease(SDLK_a);
    EXPECT_EQ(SafeArea::Sim, SimDevice::iPhoneX);
    EXPECT_TRUE(log.Contains("Switched to sim device iPhoneX with debug key 'A'"));
    // The first release gave iPhoneX, three more reach Pixel3XL_LSR and the fifth returns to None:
    // a cycle of five states.
    for (int i = 0; i < 3; ++i) {
        PressAndRelease(SDLK_a);
    }
    EXPECT_EQ(SafeArea::Sim, SimDevice::Pixel3XL_LSR);
    PressAndRelease(SDLK_a);
    EXPECT_EQ(SafeArea::Sim, SimDevice::None);
}
#endif

}  // namespace
}  // namespace framework::ui

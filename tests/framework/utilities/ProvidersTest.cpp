/*
 * Checks a provider that runs coroutines on a component of the application root, and one that
 * passes focus, pause and quit changes to listeners. PostConstruct takes no arguments, so the
 * application, the root and the context have to exist before it is called; the fixture builds
 * them.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "framework/utilities/AppEventsProvider.h"
#include "framework/utilities/FrameRoutineProvider.h"
#include "ioc/Context.h"
#include "ioc/SceneContextRoot.h"

namespace framework::utilities {
namespace {

using engine::core::Routine;

// A run with a first context on an application root, as the application scene makes it.
struct ProvidersTest : ::testing::Test {
    // The body runs after the member initialisers, so the root object and the context already
    // exist when the application system is added.
    ProvidersTest() {
        runtime.GetTime().SetFixedDeltaTime(0.1f);
        application = &runtime.AddSystem(std::make_unique<engine::core::Application>(
            engine::core::Application::Settings{"", "1.0"}));
    }

    engine::core::Runtime runtime;
    engine::core::Application* application;
    // Declaration order matters: the root needs the runtime, and the context needs the root.
    // Destruction runs in reverse, so the context goes first.
    engine::core::GameObject& root = runtime.CreateGameObject("AppRoot");
    std::unique_ptr<ioc::Context> context = ioc::Context::Create<ioc::Context>(
        ioc::ContextStartup::ManualLaunch, std::make_unique<ioc::SceneContextRoot>(root));
};

// Adds one tick per resume and never finishes. The coroutine keeps the reference, so the counter
// must outlive it; the test declares its counter outside the provider's block.
Routine Count(int& ticks) {
    for (;;) {
        ++ticks;
        co_await engine::core::NextFrame{};
    }
}

TEST_F(ProvidersTest, RoutinesRunOnTheApplicationRootUntilTheProviderGoes) {
    int ticks = 0;
    {
        FrameRoutineProvider provider;
        provider.PostConstruct();
        ASSERT_NE(provider.provider(), nullptr);
        EXPECT_EQ(&provider.provider()->GetGameObject(), &root);
        auto handle = provider.StartRoutine(Count(ticks));
        runtime.Frame();
        // The routine runs up to its first co_await when started, which is tick 1, and the frame
        // adds tick 2.
        EXPECT_EQ(ticks, 2);
        provider.StopRoutine(handle);
        runtime.Frame();
        EXPECT_EQ(ticks, 2);
        // Starting again brings the count to 3 at once. The block then ends with the routine still
        // active, so the frames after it show that nothing resumes it.
        provider.StartRoutine(Count(ticks));
    }
    runtime.Frame();  // the runner was destroyed with the provider, its routines with it
    runtime.Frame();
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(root.GetComponent<FrameRoutineRunner>(), nullptr);
}

TEST_F(ProvidersTest, FocusPauseAndQuitArePublishedOncePerChange) {
    AppEventsProvider provider;
    provider.PostConstruct();
    std::vector<std::string> heard;
    provider.AddApplicationFocusEventListener(
        [&](bool focused) { heard.push_back(focused ? "focus" : "blur"); });
    provider.AddApplicationPauseEventListener(
        [&](bool paused) { heard.push_back(paused ? "pause" : "resume"); });
    // The returned handle is what removes this listener again. That happens before NotifyQuitting,
    // so "quit" is missing from the expected list.
    auto quit = provider.AddApplicationQuitEventListener([&] { heard.push_back("quit"); });

    application->NotifyFocus(false);
    application->NotifyFocus(false);  // no change, no event
    application->NotifyFocus(true);
    application->NotifyPause(true);
    provider.RemoveApplicationQuitEventListener(quit);
    application->NotifyQuitting();
    EXPECT_EQ(heard, (std::vector<std::string>{"blur", "focus", "pause"}));
}

}  // namespace
}  // namespace framework::utilities

#include "framework/save/CoalescedSave.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "framework/utilities/FrameRoutineProvider.h"
#include "ioc/Context.h"
#include "ioc/SceneContextRoot.h"

namespace framework::save {
namespace {

// Routines on an application root; each frame lasts a quarter of a second.
struct CoalescedSaveTest : ::testing::Test {
    CoalescedSaveTest() {
        runtime.GetTime().SetFixedDeltaTime(0.25f);
        routines->PostConstruct();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            runtime.Frame();
        }
    }

    engine::core::Runtime runtime;
    engine::core::GameObject& root = runtime.CreateGameObject("AppRoot");
    std::unique_ptr<ioc::Context> context = ioc::Context::Create<ioc::Context>(
        ioc::ContextStartup::ManualLaunch, std::make_unique<ioc::SceneContextRoot>(root));
    std::shared_ptr<utilities::FrameRoutineProvider> routines =
        std::make_shared<utilities::FrameRoutineProvider>();
    int saves = 0;
};

TEST_F(CoalescedSaveTest, TheFirstRequestSavesAtOnceAndABurstOnceWhenTheSecondIsOver) {
    CoalescedSave save(routines, [this] { ++saves; });
    save.Request();
    EXPECT_EQ(saves, 1);
    save.Request();
    Frames(1);
    save.Request();
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(save.IsPending());
    Frames(2);
    EXPECT_EQ(saves, 1) << "three quarters of a second after the first save";
    Frames(2);
    EXPECT_EQ(saves, 2) << "the last request is written once the second is over";
    EXPECT_FALSE(save.IsPending());

    // That save started a second of its own; with no request in it nothing more is written,
    // and the next request after it saves at once.
    Frames(8);
    EXPECT_EQ(saves, 2);
    save.Request();
    EXPECT_EQ(saves, 3);
}

TEST_F(CoalescedSaveTest, WithoutRoutinesEveryRequestSavesAtOnce) {
    CoalescedSave save(nullptr, [this] { ++saves; });
    save.Request();
    save.Request();
    EXPECT_EQ(saves, 2);
    EXPECT_FALSE(save.IsPending());
}

TEST_F(CoalescedSaveTest, ASaveThatGoesAwayWhilePendingStopsItsWait) {
    {
        CoalescedSave save(routines, [this] { ++saves; });
        save.Request();
        save.Request();
    }
    Frames(8);
    EXPECT_EQ(saves, 1);
}

}  // namespace
}  // namespace framework::save

/*
 * Checks how the pool lends, takes back and destroys render textures. A request gets a released
 * texture only if width, height and format match, and otherwise a new one. Released textures age
 * by one with each EndFrame, and the pool drops them once they pass the limit.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/RenderTexturePool.h"

namespace engine::render {
namespace {

TEST(RenderTexturePoolTest, LendsAReleasedTextureAgainOnlyForItsShape) {
    RenderTexturePool pool;
    const std::shared_ptr<RenderTexture> first = pool.GetTemporary(64, 32);
    EXPECT_EQ(first->Width(), 64);
    EXPECT_EQ(first->Height(), 32);
    // A texture in use is never lent twice.
    EXPECT_NE(pool.GetTemporary(64, 32), first);
    pool.ReleaseTemporary(first);
    EXPECT_EQ(pool.InUseCount(), 1u);

    // The same number of pixels is not enough: 32 by 64 does not match 64 by 32.
    EXPECT_NE(pool.GetTemporary(32, 64), first);
    EXPECT_NE(pool.GetTemporary(64, 32, RenderTextureFormat::RGB565), first);
    EXPECT_EQ(pool.GetTemporary(64, 32), first);
    // The four are the first two of 64 by 32, the turned one and the RGB565 one. The pool counts
    // them as in use although the test dropped most of the pointers.
    EXPECT_EQ(pool.Count(), 4u);
    EXPECT_EQ(pool.InUseCount(), 4u);
}

TEST(RenderTexturePoolTest, DestroysWhatStaysUnusedAndRefusesWhatItDidNotLend) {
    RenderTexturePool pool;
    std::shared_ptr<RenderTexture> idle = pool.GetTemporary(16, 16);
    const std::shared_ptr<RenderTexture> held = pool.GetTemporary(16, 16);
    const std::weak_ptr<RenderTexture> watched = idle;
    pool.ReleaseTemporary(idle);
    // Leaves the pool as the only owner, so the weak pointer shows when the pool lets go.
    idle.reset();

    {
        engine::core::LogCapture log;
        pool.ReleaseTemporary(watched.lock());  // twice
        pool.ReleaseTemporary(std::make_shared<RenderTexture>(16, 16));
        pool.ReleaseTemporary(nullptr);
        EXPECT_EQ(log.Lines().size(), 3u);
    }

    for (int frame = 0; frame < RenderTexturePool::FramesKeptUnused; ++frame) {
        pool.EndFrame();
    }
    EXPECT_FALSE(watched.expired());
    // One frame beyond the limit destroys the idle texture. The held one stays, as lent textures
    // do not age.
    pool.EndFrame();
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(pool.Count(), 1u);
    // Taken back before its time is up, a texture starts counting again from its release.
    pool.ReleaseTemporary(held);
    for (int frame = 0; frame < RenderTexturePool::FramesKeptUnused; ++frame) {
        pool.EndFrame();
    }
    EXPECT_EQ(pool.GetTemporary(16, 16), held);
    pool.ReleaseTemporary(held);
    pool.EndFrame();
    // Without a fresh count, this frame would have been one too many.
    EXPECT_EQ(pool.Count(), 1u);
}

}  // namespace
}  // namespace engine::render

// The GL device's handles: one kept after its object was destroyed reaches nothing, not the
// object that took its slot.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/GLDevice.h"

namespace engine::render {
namespace {

TEST(GLDeviceTest, AStaleRenderTargetHandleNeitherFindsNorDestroysTheTargetInItsSlot) {
    std::string error;
    std::unique_ptr<GLDevice> device = GLDevice::CreateOffscreen({32, 32}, error);
    if (!device) {
        GTEST_SKIP() << "no OpenGL context for offscreen rendering: " << error;
    }
    const RenderTargetHandle stale =
        device->CreateRenderTarget({8, 8}, RenderTextureFormat::ARGB32, FilterMode::Bilinear);
    device->DestroyRenderTarget(stale);
    const RenderTargetHandle fresh =
        device->CreateRenderTarget({16, 4}, RenderTextureFormat::ARGB32, FilterMode::Bilinear);
    ASSERT_EQ(fresh.index, stale.index);

    EXPECT_EQ(device->RenderTargetSize(stale).width, 0);
    EXPECT_FALSE(device->RenderTargetTexture(stale).IsValid());
    device->DestroyRenderTarget(stale);
    EXPECT_EQ(device->RenderTargetSize(fresh).width, 16);
    EXPECT_EQ(device->RenderTargetSize(fresh).height, 4);
    EXPECT_TRUE(device->RenderTargetTexture(fresh).IsValid());
}

}  // namespace
}  // namespace engine::render

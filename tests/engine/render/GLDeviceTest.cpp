// The GL device's handles: one kept after its object was destroyed reaches nothing, not the
// object that took its slot.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "RenderTestScene.h"
#include "engine/render/GLDevice.h"
#include "engine/render/Shader.h"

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

// Every authored shader has to build under both contexts the game runs on: OpenGL 3.3 core on
// the desktop and OpenGL ES 3.0 (GLSL ES 3.00), which is all a browser's WebGL 2 has.
TEST(GLDeviceTest, EveryAuthoredShaderPassBuildsUnderBothKindsOfContext) {
    for (const auto contexts :
         {GLDevice::Contexts::DesktopFirst, GLDevice::Contexts::EmbeddedOnly}) {
        std::string error;
        std::unique_ptr<GLDevice> device = GLDevice::CreateOffscreen({8, 8}, error, contexts);
        if (!device) {
            GTEST_SKIP() << "no OpenGL context for offscreen rendering: " << error;
        }
        EXPECT_EQ(device->IsEmbedded(), contexts == GLDevice::Contexts::EmbeddedOnly);
        int passes = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(ShaderRoot())) {
            if (entry.path().extension() != ".shader") {
                continue;
            }
            std::ifstream file(entry.path());
            std::stringstream text;
            text << file.rdbuf();
            const std::string name = entry.path().string();
            std::string parseError;
            const auto shader = Shader::Parse(name, text.str(), parseError);
            ASSERT_TRUE(shader) << name << ": " << parseError;
            for (const ShaderPass& pass : shader->Passes()) {
                std::string buildError;
                const ProgramHandle program = device->CreateProgram(pass, buildError);
                EXPECT_TRUE(program.IsValid())
                    << name << (device->IsEmbedded() ? " (OpenGL ES)" : " (OpenGL)") << ": "
                    << buildError;
                device->DestroyProgram(program);
                ++passes;
            }
        }
        EXPECT_GT(passes, 8);
    }
}

}  // namespace
}  // namespace engine::render

/*
 * Records the steps that mask-based screen passes share: describing a mask, binding and clearing
 * it, limiting draws to a rectangle and drawing a material over the bound target. Everything goes
 * into the caller's command buffer, so the order of calls is the order of the commands. Blit
 * leaves the render target and scissor alone, so both must be set before it.
 */
#include "framework/render/ScreenPassCommands.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"

namespace framework::render {

using namespace engine::render;

float ScreenPassCommands::OffsetScale(float renderingSpaceThreshold, float sizeOnScreen) {
    if (sizeOnScreen >= renderingSpaceThreshold) {
        return 1.0f;
    }
    // The floor of 1e-4 prevents a division by zero. With a threshold of 0.2, a size of 0.05 gives
    // 4, while 0.01 would give 20 and is cut to 8.
    return std::min(renderingSpaceThreshold / std::max(sizeOnScreen, 1e-4f), 8.0f);
}

RenderTextureDescriptor ScreenPassCommands::MaskDescriptor(RenderTextureDescriptor camera,
                                                           RenderTextureFormat format) {
    camera.format = format;
    camera.width = camera.width > 0 ? camera.width : -1;
    camera.height = camera.height > 0 ? camera.height : -1;
    return camera;
}

void ScreenPassCommands::ClearAndBind(CommandBuffer& buffer, RenderTargetId mask,
                                      bool depthTested, std::span<const ScreenRect> read,
                                      const RenderTextureDescriptor& target) {
    if (depthTested) {
        buffer.SetRenderTargetWithCameraDepth(mask, RenderBufferLoadAction::DontCare,
                                              RenderBufferStoreAction::Store,
                                              RenderBufferLoadAction::Load,
                                              RenderBufferStoreAction::DontCare);
    } else {
        buffer.SetRenderTarget(mask, RenderBufferLoadAction::DontCare,
                               RenderBufferStoreAction::Store);
    }
    for (const ScreenRect& rect : read) {
        Scissor(buffer, rect, target);
        buffer.ClearRenderTarget(false, true, Color(0.0f, 0.0f, 0.0f, 0.0f));
    }
    // Otherwise the last rectangle's scissor would also clip the draws recorded next.
    buffer.DisableScissorRect();
}

void ScreenPassCommands::Scissor(CommandBuffer& buffer, const ScreenRect& rect,
                                 const RenderTextureDescriptor& target) {
    // The target must carry its real pixel size, not the -1 that MaskDescriptor may return, since
    // the rectangle is clamped to 0..width and 0..height.
    buffer.EnableScissorRect(rect.ToPixelRect(target.width, target.height));
}

void ScreenPassCommands::Blit(CommandBuffer& buffer, RenderTargetId source,
                              const Material& material, int pass,
                              const MaterialPropertyBlock& properties,
                              const GraphicsCapabilities& capabilities,
                              const Mesh& fullScreenTriangle) {
    buffer.SetGlobalTexture("_MainTex", source);
    if (capabilities.shaderLevel >= 35 && capabilities.instancing) {
        // No mesh is bound here, so the vertex shader has to derive the three corners from the
        // vertex index.
        buffer.DrawProcedural(engine::math::Matrix4(1.0f), material, pass, MeshTopology::Triangles, 3, 1,
                              &properties);
    } else {
        buffer.DrawMesh(fullScreenTriangle, engine::math::Matrix4(1.0f), material, 0, pass, &properties);
    }
}

std::shared_ptr<Mesh> ScreenPassCommands::FullScreenTriangle() {
    auto mesh = std::make_shared<Mesh>("Outline - FullscreenTriangle");
    // The long edge from (3, -1) to (-1, 3) passes through (1, 1), so the triangle just covers the
    // clip-space square from -1 to 1.
    mesh->SetVertices({{-1.0f, -1.0f, 0.0f}, {3.0f, -1.0f, 0.0f}, {-1.0f, 3.0f, 0.0f}}, {});
    mesh->SetIndices({0, 1, 2});
    return mesh;
}

}  // namespace framework::render

#pragma once

#include <memory>
#include <span>

#include "engine/render/CommandBuffer.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderTextureDescriptor.h"
#include "framework/render/ScreenRect.h"

namespace engine::render {
class Material;
class MaterialPropertyBlock;
class Mesh;
}  // namespace engine::render

namespace framework::render {

// The commands the screen-space features record alike, and the reach of their shaders.
class ScreenPassCommands {
public:
    // The local-space blur passes of the outline shaders step at most two texels a sample.
    static constexpr float LocalSpaceMaxStep = 2.0f;
    // How much the silhouette shaders grow the offset of an object smaller on screen than the
    // rendering-space threshold: threshold / size, at most 8, so that its outline keeps the
    // size it has at the threshold.
    static float OffsetScale(float renderingSpaceThreshold, float sizeOnScreen);

    // A mask's descriptor made from the camera target's: another colour format, and a width or
    // height that is not positive becomes -1 (the camera target's). Our targets have no depth
    // buffer, one sample and two dimensions, as masks need.
    static engine::render::RenderTextureDescriptor MaskDescriptor(
        engine::render::RenderTextureDescriptor camera, engine::render::RenderTextureFormat format);

    // Binds a mask, its old contents discarded, and clears it to transparent black over the
    // rectangles the passes will read it in (elsewhere it is never read); depth tested, it is
    // bound with the camera depth (kept, not stored) so the scene hides what is behind it.
    static void ClearAndBind(engine::render::CommandBuffer& buffer,
                             engine::render::RenderTargetId mask, bool depthTested,
                             std::span<const ScreenRect> read,
                             const engine::render::RenderTextureDescriptor& target);
    // Limits the draws after it to a rectangle of the camera target.
    static void Scissor(engine::render::CommandBuffer& buffer, const ScreenRect& rect,
                        const engine::render::RenderTextureDescriptor& target);

    // Draws a material's pass over the bound target with source as _MainTex: one procedural
    // triangle where the device has shader level 35 and instancing, the full-screen triangle
    // mesh elsewhere.
    static void Blit(engine::render::CommandBuffer& buffer, engine::render::RenderTargetId source,
                     const engine::render::Material& material, int pass,
                     const engine::render::MaterialPropertyBlock& properties,
                     const engine::render::GraphicsCapabilities& capabilities,
                     const engine::render::Mesh& fullScreenTriangle);

    // The mesh of one triangle over the whole target: (-1, -1), (3, -1), (-1, 3) in clip space.
    static std::shared_ptr<engine::render::Mesh> FullScreenTriangle();
};

}  // namespace framework::render

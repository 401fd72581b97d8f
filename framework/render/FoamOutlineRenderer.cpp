/*
 * Records foam rims one render object at a time, reusing the same three temporary masks for each.
 * An object's silhouette is drawn once without offset and once with it, then a horizontal pass
 * blurs into the temporary texture and a vertical pass draws onto the camera target. The screen
 * rectangles of the object's renderers are gathered first, because the clears and both passes
 * derive their areas from them. DrawnRects keeps those rectangles for the whole object, while
 * PassRects is scratch space that each step refills.
 */
#include "framework/render/FoamOutlineRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "framework/render/OutlineRenderer.h"
#include "framework/render/ScreenPassCommands.h"

namespace framework::render {

using namespace engine::render;

FoamOutlineRenderer::FoamOutlineRenderer(CommandBuffer& commandBuffer,
                                         FoamOutlineResources& resources,
                                         const CameraData& cameraData)
    : _commandBuffer(commandBuffer), _resources(resources), _cameraData(cameraData) {
    // All three masks share one descriptor based on the camera target's, so they match each other
    // in size and format.
    const RenderTextureDescriptor descriptor = ScreenPassCommands::MaskDescriptor(
        cameraData.cameraTargetDescriptor, RenderTextureFormat::RG16);
    _commandBuffer.GetTemporaryRT(FoamOutlineResources::MaskTex.id, descriptor,
                                  FilterMode::Bilinear);
    _commandBuffer.GetTemporaryRT(FoamOutlineResources::TempTex.id, descriptor,
                                  FilterMode::Bilinear);
    _commandBuffer.GetTemporaryRT(FoamOutlineResources::MaskDefaultScaleTex.id, descriptor,
                                  FilterMode::Bilinear);
}

FoamOutlineRenderer::~FoamOutlineRenderer() {
    Dispose();
}

void FoamOutlineRenderer::Dispose() {
    // FoamOutlinePass calls Dispose itself and the destructor calls it again; the flag keeps the
    // releases from being recorded twice.
    if (_disposed) {
        return;
    }
    _disposed = true;
    _commandBuffer.ReleaseTemporaryRT(FoamOutlineResources::MaskTex.id);
    _commandBuffer.ReleaseTemporaryRT(FoamOutlineResources::TempTex.id);
    _commandBuffer.ReleaseTemporaryRT(FoamOutlineResources::MaskDefaultScaleTex.id);
}

bool FoamOutlineRenderer::HasDrawable(const FoamOutlineRenderObject& object) {
    // Null entries in the renderer list count as not drawable.
    return std::any_of(object.Renderers.begin(), object.Renderers.end(), [](const auto& renderer) {
        return renderer && OutlineRenderer::IsDrawable(*renderer);
    });
}

void FoamOutlineRenderer::Render(std::span<const FoamOutlineRenderObject> objects) {
    for (const FoamOutlineRenderObject& object : objects) {
        RenderObject(object);
    }
}

void FoamOutlineRenderer::RenderObject(const FoamOutlineRenderObject& object) {
    // The pass only makes sure that some object can be drawn, so each object is tested again here.
    // Past this point the list has at least one entry, which the access to its first element below
    // needs.
    if (object.Renderers.empty() || !HasDrawable(object)) {
        return;
    }
    const FoamOutlineSettings& settings = *object.Settings;
    // The profiling sample is named by the tag, or by the first renderer's object when the tag is
    // empty. If that first renderer is null, the empty tag is used.
    const std::string_view name =
        !object.Tag.empty() || !object.Renderers[0]
            ? object.Tag
            : std::string_view(object.Renderers[0]->GetGameObject().GetName());
    _commandBuffer.BeginSample(name);

    // Starts over for each object, so that its passes do not also cover what earlier objects drew.
    _resources.DrawnRects.Clear();
    for (const auto& renderer : object.Renderers) {
        if (renderer && OutlineRenderer::IsDrawable(*renderer)) {
            _resources.DrawnRects.Add(RendererRect(*renderer, settings, settings.Offset));
            // Without FillCenter the silhouette is drawn at offset 0 as well, so the area it takes
            // up has to be covered too.
            if (!settings.FillCenter) {
                _resources.DrawnRects.Add(RendererRect(*renderer, settings, 0.0f));
            }
        }
    }
    // Cleared with FillCenter on as well: RenderOutline binds this mask in either case, and it
    // would otherwise still hold the silhouette of the previous object.
    RenderObjectClear(FoamOutlineResources::MaskDefaultScaleTex.Target(), settings);
    for (const auto& renderer : object.Renderers) {
        if (renderer && !settings.FillCenter) {
            DrawRenderer(*renderer, settings, 0.0f);
        }
    }
    // This call also binds the mask as the target, so it has to stand between the two groups of
    // draws; the draws that follow land in the offset mask.
    RenderObjectClear(FoamOutlineResources::MaskTex.Target(), settings);
    for (const auto& renderer : object.Renderers) {
        if (renderer) {
            DrawRenderer(*renderer, settings, settings.Offset);
        }
    }
    RenderOutline(settings);
    _commandBuffer.EndSample(name);
}

void FoamOutlineRenderer::RenderObjectClear(RenderTargetId mask,
                                            const FoamOutlineSettings& settings) {
    // The horizontal pass reads the masks a reach beyond the rectangles it draws over.
    const bool local = settings.RenderingSpace == FoamOutlineRenderingSpace::LocalSpace;
    // The reach is the furthest distance in pixels a blur pass samples, and in local space the
    // step between samples can grow up to LocalSpaceMaxStep. For a FoamDistance of 10 in screen
    // space it is 10, so the cleared area grows by 22 in x and 23 in y. That encloses the
    // horizontal pass, which grows by 11 and 22, together with the 10 pixels it reads to each
    // side.
    const float reach = static_cast<float>(GaussianKernel::ClampWidth(settings.FoamDistance)) *
                        (local ? ScreenPassCommands::LocalSpaceMaxStep : 1.0f);
    _resources.PassRects.Clear();
    _resources.PassRects.AddExpanded(_resources.DrawnRects, 2.0f * reach + 2.0f,
                                     2.0f * reach + 3.0f);
    ScreenPassCommands::ClearAndBind(
        _commandBuffer, mask,
        HasFlag(settings.FoamOutlineRenderMode, FoamOutlineRenderFlags::EnableDepthTesting),
        _resources.PassRects.Rects(), _cameraData.cameraTargetDescriptor);
}

ScreenRect FoamOutlineRenderer::RendererRect(const Renderer& renderer,
                                             const FoamOutlineSettings& settings,
                                             float offset) const {
    const Camera& camera = *_cameraData.camera;
    const Bounds bounds = renderer.GetWorldBounds();
    // The bounds grow by the offset's size whatever its sign, so a negative offset cannot shrink
    // the rectangle. With offset 0 the reach is 0 and the plain bounds are projected.
    const float reach =
        std::abs(offset) *
        ScreenPassCommands::OffsetScale(settings.RenderingSpaceThreshold,
                                        ScreenRect::SizeOnScreen(camera, bounds));
    return ScreenRect::Of(camera, {bounds.center, bounds.extents + engine::math::Vector3(reach)});
}

void FoamOutlineRenderer::DrawRenderer(const Renderer& renderer,
                                       const FoamOutlineSettings& settings, float offset) {
    if (!OutlineRenderer::IsDrawable(renderer)) {
        return;
    }
    const float sizeOnScreen =
        ScreenRect::SizeOnScreen(*_cameraData.camera, renderer.GetWorldBounds());
    // These values are recorded ahead of the draws they belong to, since offset and size on screen
    // differ from one renderer or mask to the next.
    _commandBuffer.SetGlobalFloat(FoamOutlineResources::OffsetId, offset);
    _commandBuffer.SetGlobalFloat(FoamOutlineResources::OffsetOriginId,
                                  settings.OffsetOrigin == FoamOffsetOrigin::Center ? 1.0f : 0.0f);
    _commandBuffer.SetGlobalFloat(FoamOutlineResources::SizeOnScreenId, sizeOnScreen);
    _commandBuffer.SetGlobalFloat(FoamOutlineResources::RenderingSpaceThresholdId,
                                  settings.RenderingSpaceThreshold);

    const Material& material = *_resources.RenderMaterial;
    const auto& materials = renderer.GetSharedMaterials();
    const size_t subMeshes = renderer.GetSharedMesh() ? renderer.GetSharedMesh()->SubMeshCount() : 0;
    // A renderer without materials still gets one draw, of submesh 0, and is not alpha tested.
    if (materials.empty()) {
        _commandBuffer.DrawRenderer(renderer, material, 0,
                                    FoamOutlineResources::RenderShaderDefaultPassId);
    } else if (settings.IsAlphaTestingEnabled()) {
        // Each submesh is paired with the material of the same index, so the loop ends at the
        // shorter of the two: 3 materials and 2 submeshes give 2 draws.
        for (size_t i = 0; i < std::min(materials.size(), subMeshes); ++i) {
            const Material* own = materials[i].get();
            // The material's own cutoff comes first; the layer's OutlineAlphaCutoff stands in when
            // the slot is null or its material lacks the property.
            const float cutoff =
                own != nullptr && own->HasProperty(FoamOutlineResources::AlphaCutoffId)
                    ? own->GetFloat(FoamOutlineResources::AlphaCutoffId)
                    : settings.OutlineAlphaCutoff;
            _commandBuffer.SetGlobalFloat(FoamOutlineResources::AlphaCutoffId, cutoff);
            _commandBuffer.SetGlobalTexture(FoamOutlineResources::MainTex.name,
                                            own != nullptr ? own->GetTexture("_MainTex") : nullptr);
            _commandBuffer.DrawRenderer(renderer, material, static_cast<int>(i),
                                        FoamOutlineResources::RenderShaderAlphaTestPassId);
        }
    } else {
        // No material is read here, so every submesh is drawn even when there are fewer materials
        // than submeshes.
        for (size_t i = 0; i < subMeshes; ++i) {
            _commandBuffer.DrawRenderer(renderer, material, static_cast<int>(i),
                                        FoamOutlineResources::RenderShaderDefaultPassId);
        }
    }
}

void FoamOutlineRenderer::RenderOutline(const FoamOutlineSettings& settings) {
    const MaterialPropertyBlock& properties = _resources.GetProperties(settings);
    _commandBuffer.SetGlobalFloatArray(FoamOutlineResources::GaussSamplesId,
                                       _resources.GetGaussSamples(settings.FoamDistance));
    // The blit takes a single source texture, so the silhouette without offset reaches the shader
    // as a global.
    _commandBuffer.SetGlobalTexture(FoamOutlineResources::MaskDefaultScaleTex.name,
                                    FoamOutlineResources::MaskDefaultScaleTex.Target());
    const bool local = settings.RenderingSpace == FoamOutlineRenderingSpace::LocalSpace;
    const float reach = static_cast<float>(GaussianKernel::ClampWidth(settings.FoamDistance)) *
                        (local ? ScreenPassCommands::LocalSpaceMaxStep : 1.0f);
    // The vertical pass reads the horizontal one's result a reach above and below each pixel.
    _commandBuffer.SetRenderTarget(FoamOutlineResources::TempTex.Target(),
                                   RenderBufferLoadAction::DontCare,
                                   RenderBufferStoreAction::Store);
    // The horizontal pass covers more rows than the vertical one, because the latter reads up to
    // the reach above and below. With a reach of 10 it grows by 11 in x and 22 in y, against 11
    // and 11 for the vertical pass.
    BlitOverDrawn(FoamOutlineResources::MaskTex.Target(),
                  local ? FoamOutlineResources::OutlineShaderHLocalPassId
                        : FoamOutlineResources::OutlineShaderHPassId,
                  properties, reach + 1.0f, 2.0f * reach + 2.0f);
    // The camera target is loaded, not discarded, because the rim is added to the image already
    // there and the passes touch only parts of it.
    _commandBuffer.SetRenderTarget(_rt, RenderBufferLoadAction::Load,
                                   RenderBufferStoreAction::Store);
    BlitOverDrawn(FoamOutlineResources::TempTex.Target(),
                  local ? FoamOutlineResources::OutlineShaderVLocalPassId
                        : FoamOutlineResources::OutlineShaderVPassId,
                  properties, reach + 1.0f, reach + 1.0f);
    // The last scissor rectangle would otherwise go on clipping the commands that follow.
    _commandBuffer.DisableScissorRect();
}

void FoamOutlineRenderer::BlitOverDrawn(RenderTargetId source, int pass,
                                        const MaterialPropertyBlock& properties, float x,
                                        float y) {
    _resources.PassRects.Clear();
    _resources.PassRects.AddExpanded(_resources.DrawnRects, x, y);
    // The mesh is a full-screen triangle, so it is the scissor that limits each blit to its
    // rectangle.
    for (const ScreenRect& rect : _resources.PassRects.Rects()) {
        ScreenPassCommands::Scissor(_commandBuffer, rect, _cameraData.cameraTargetDescriptor);
        ScreenPassCommands::Blit(_commandBuffer, source, *_resources.OutlineMaterial, pass,
                                 properties, _cameraData.capabilities,
                                 *_resources.FullScreenTriangleMesh);
    }
}

}  // namespace framework::render

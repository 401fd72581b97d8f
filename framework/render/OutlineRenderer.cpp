/*
 * Turns each render object into two silhouette masks, one pushed out by the layer's offset and one
 * at true size, then blurs them into an outline over the camera image. RenderObject drives the
 * steps and fills DrawnRects, from which the clears and the blur passes work out the area they
 * touch. The masks, DrawnRects, PassRects and the global shader values are shared by all objects,
 * so one object has to be composited before the next one starts.
 */
#include "framework/render/OutlineRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "framework/render/ScreenPassCommands.h"

namespace framework::render {

using namespace engine::render;
using engine::math::Vector4;

// The three targets share one size and format, so a pixel position means the same in each. The
// references are kept, so the buffer, the resources and the camera data must outlive this object.
OutlineRenderer::OutlineRenderer(CommandBuffer& commandBuffer, OutlineResources& resources,
                                 const CameraData& cameraData)
    : _commandBuffer(commandBuffer), _resources(resources), _cameraData(cameraData) {
    const RenderTextureDescriptor descriptor = ScreenPassCommands::MaskDescriptor(
        cameraData.cameraTargetDescriptor, RenderTextureFormat::RGB565);
    _commandBuffer.GetTemporaryRT(OutlineResources::MaskTex.id, descriptor, FilterMode::Bilinear);
    _commandBuffer.GetTemporaryRT(OutlineResources::TempTex.id, descriptor, FilterMode::Bilinear);
    _commandBuffer.GetTemporaryRT(OutlineResources::MaskDefaultScaleTex.id, descriptor,
                                  FilterMode::Bilinear);
}

OutlineRenderer::~OutlineRenderer() {
    Dispose();
}

// The flag makes a second call do nothing: an explicit Dispose followed by the destructor records
// each release once.
void OutlineRenderer::Dispose() {
    if (_disposed) {
        return;
    }
    _disposed = true;
    _commandBuffer.ReleaseTemporaryRT(OutlineResources::MaskTex.id);
    _commandBuffer.ReleaseTemporaryRT(OutlineResources::TempTex.id);
    _commandBuffer.ReleaseTemporaryRT(OutlineResources::MaskDefaultScaleTex.id);
}

bool OutlineRenderer::IsDrawable(const Renderer& renderer) {
    return renderer.IsEnabled() && renderer.IsVisible() &&
           renderer.GetGameObject().ActiveInHierarchy();
}

// Null entries are skipped, and an empty collection gives false.
bool OutlineRenderer::HasDrawable(const OutlineRenderObject& object) {
    return std::any_of(object.Renderers.begin(), object.Renderers.end(),
                       [](const auto& renderer) { return renderer && IsDrawable(*renderer); });
}

void OutlineRenderer::Render(std::span<const OutlineRenderObject> objects) {
    for (const OutlineRenderObject& object : objects) {
        RenderObject(object);
    }
}

void OutlineRenderer::RenderObject(const OutlineRenderObject& object) {
    // Nothing to draw leaves the masks empty and the image as it is.
    if (object.Renderers.empty() || !HasDrawable(object)) {
        return;
    }
    const OutlineSettings& settings = *object.Settings;
    // A tag wins over the first renderer's object name. The first entry may be null while a later
    // one is drawable; the empty tag is then used as it is.
    const std::string_view name =
        !object.Tag.empty() || !object.Renderers[0]
            ? object.Tag
            : std::string_view(object.Renderers[0]->GetGameObject().GetName());
    _commandBuffer.BeginSample(name);

    // The rectangles have to be complete before the first clear, which already sizes its area by
    // them.
    _resources.DrawnRects.Clear();
    for (const auto& renderer : object.Renderers) {
        if (renderer && IsDrawable(*renderer)) {
            // Each renderer adds two rectangles because it is drawn twice, with the offset into
            // MaskTex and without it into MaskDefaultScaleTex.
            _resources.DrawnRects.Add(RendererRect(*renderer, settings, settings.Offset));
            _resources.DrawnRects.Add(RendererRect(*renderer, settings, 0.0f));
        }
    }
    // DrawRenderer binds no target itself, so each mask has to be cleared and bound right before
    // its own draws.
    RenderObjectClear(OutlineResources::MaskTex.Target(), settings);
    for (const auto& renderer : object.Renderers) {
        if (renderer) {
            DrawRenderer(*renderer, settings, settings.Offset);
        }
    }
    RenderObjectClear(OutlineResources::MaskDefaultScaleTex.Target(), settings);
    for (const auto& renderer : object.Renderers) {
        if (renderer) {
            DrawRenderer(*renderer, settings, 0.0f);
        }
    }
    RenderOutline(settings);
    _commandBuffer.EndSample(name);
}

// Clears a mask over the drawn rectangles grown far enough that no blur pass samples leftovers of
// an earlier object. With both outlines off the growth is zero.
void OutlineRenderer::RenderObjectClear(RenderTargetId mask, const OutlineSettings& settings) {
    // The horizontal passes read the masks a reach beyond the rectangles they draw over.
    const bool local = settings.RenderingSpace == OutlineRenderingSpace::LocalSpace;
    float x = 0.0f;
    float y = 0.0f;
    if (settings.DrawOutline) {
        const float reach = static_cast<float>(GaussianKernel::ClampWidth(settings.OutlineWidth)) *
                            (local ? ScreenPassCommands::LocalSpaceMaxStep : 1.0f);
        // The horizontal pass covers reach + 1 sideways and 2 * reach + 2 up and down, reads
        // another reach sideways, and needs one pixel more for filtering. Width 10 in screen space
        // gives 22 by 23.
        x = 2.0f * reach + 2.0f;
        y = 2.0f * reach + 3.0f;
    }
    if (settings.DrawInvertedOutline) {
        // The inner passes have no local-space variant, so their reach isn't scaled by
        // LocalSpaceMaxStep.
        const auto reach = static_cast<float>(GaussianKernel::ClampWidth(settings.InnerWidth));
        // One clear serves both outlines, so the larger growth counts. With an outer width of 10
        // and an inner width of 25, that is max(22, 28) by max(23, 28), or 28 by 28.
        x = std::max(x, reach + 3.0f);
        y = std::max(y, reach + 3.0f);
    }
    _resources.PassRects.Clear();
    _resources.PassRects.AddExpanded(_resources.DrawnRects, x, y);
    ScreenPassCommands::ClearAndBind(
        _commandBuffer, mask,
        HasFlag(settings.OutlineRenderMode, OutlineRenderFlags::EnableDepthTesting),
        _resources.PassRects.Rects(), _cameraData.cameraTargetDescriptor);
}

// Grows the world bounds by the offset's length on every axis, which covers a push in any
// direction; an offset of 0 leaves them as they are. The scale depends on the same threshold and
// screen size that DrawRenderer gives the shader, so a change to one side must be matched on the
// other, or silhouettes can leave their rectangle.
ScreenRect OutlineRenderer::RendererRect(const Renderer& renderer, const OutlineSettings& settings,
                                         float offset) const {
    const Camera& camera = *_cameraData.camera;
    const Bounds bounds = renderer.GetWorldBounds();
    const float reach =
        std::abs(offset) *
        ScreenPassCommands::OffsetScale(settings.RenderingSpaceThreshold,
                                        ScreenRect::SizeOnScreen(camera, bounds));
    return ScreenRect::Of(camera, {bounds.center, bounds.extents + engine::math::Vector3(reach)});
}

void OutlineRenderer::DrawRenderer(const Renderer& renderer, const OutlineSettings& settings,
                                   float offset) {
    // RenderObject passes in every renderer that isn't null. The test must match the one used for
    // DrawnRects, or a silhouette would be drawn with no rectangle to clear or blur it.
    if (!IsDrawable(renderer)) {
        return;
    }
    const float sizeOnScreen =
        ScreenRect::SizeOnScreen(*_cameraData.camera, renderer.GetWorldBounds());
    // Global values take effect in recording order, so they are set again for each renderer ahead
    // of its draws.
    _commandBuffer.SetGlobalFloat(OutlineResources::SizeOnScreenId, sizeOnScreen);
    _commandBuffer.SetGlobalFloat(OutlineResources::RenderingSpaceThresholdId,
                                  settings.RenderingSpaceThreshold);
    _commandBuffer.SetGlobalFloat(OutlineResources::OffsetId, offset);
    _commandBuffer.SetGlobalFloat(OutlineResources::OffsetOriginId,
                                  settings.OffsetOrigin == OutlineOffsetOrigin::Center ? 1.0f : 0.0f);
    _commandBuffer.SetGlobalFloat(OutlineResources::DotThresholdId, settings.DotThreshold);
    _commandBuffer.SetGlobalFloat(OutlineResources::DotSharpnessId, settings.DotSharpness);
    Vector4 direction(0.0f);
    if (settings.CircularAnimation) {
        // The animation replaces DotClampDirection. The vector starts at (0, 1) and reaches (1, 0)
        // a quarter turn later; at speed 4 a full turn takes 2 pi / 4, about 1.57 units of camera
        // time.
        const float angle = _cameraData.time * settings.AnimationSpeed;
        direction = Vector4(std::sin(angle), std::cos(angle), 0.0f, 0.0f);
    } else if (glm::length(settings.DotClampDirection) > 0.0f) {
        // A zero direction stays zero rather than turning into NaN.
        direction = Vector4(glm::normalize(settings.DotClampDirection), 0.0f, 0.0f);
    }
    _commandBuffer.SetGlobalVector(OutlineResources::DotClampDirectionId, direction);

    const Material& material = *_resources.RenderMaterial;
    // This choice doesn't reach the alpha-tested branch below, which has its own pass, so alpha
    // testing takes precedence over the dot clamp.
    const int silhouettePass = settings.UseDotClamp ? OutlineResources::RenderShaderDotClampPassId
                                                    : OutlineResources::RenderShaderDefaultPassId;
    const auto& materials = renderer.GetSharedMaterials();
    // Without a shared mesh the count is 0 and both loops below draw nothing.
    const size_t subMeshes = renderer.GetSharedMesh() ? renderer.GetSharedMesh()->SubMeshCount() : 0;
    if (materials.empty()) {
        // With no materials there is no texture to test against, so submesh 0 is drawn with the
        // silhouette pass even when alpha testing is on.
        _commandBuffer.DrawRenderer(renderer, material, 0, silhouettePass);
    } else if (settings.IsAlphaTestingEnabled()) {
        // Submeshes are paired with materials by index and the surplus of either is left out: 3
        // submeshes with 2 materials draw submeshes 0 and 1.
        for (size_t i = 0; i < std::min(materials.size(), subMeshes); ++i) {
            const Material* own = materials[i].get();
            // The renderer's own cutoff comes first; the layer's value stands in when the material
            // is null or lacks the property.
            const float cutoff = own != nullptr && own->HasProperty(OutlineResources::AlphaCutoffId)
                                     ? own->GetFloat(OutlineResources::AlphaCutoffId)
                                     : settings.OutlineAlphaCutoff;
            _commandBuffer.SetGlobalFloat(OutlineResources::AlphaCutoffId, cutoff);
            _commandBuffer.SetGlobalTexture(OutlineResources::MainTex.name,
                                            own != nullptr ? own->GetTexture("_MainTex") : nullptr);
            _commandBuffer.DrawRenderer(renderer, material, static_cast<int>(i),
                                        OutlineResources::RenderShaderAlphaTestPassId);
        }
    } else {
        for (size_t i = 0; i < subMeshes; ++i) {
            _commandBuffer.DrawRenderer(renderer, material, static_cast<int>(i), silhouettePass);
        }
    }
}

// Blurs the masks of the current object in two steps per outline, sideways into TempTex and then
// up and down onto the camera target. It relies on both masks and DrawnRects being filled already.
void OutlineRenderer::RenderOutline(const OutlineSettings& settings) {
    const MaterialPropertyBlock& properties = _resources.GetProperties(settings);
    if (settings.DrawOutline) {
        // The table holds 32 entries whatever the width, with zeros past it, so the uploaded array
        // keeps one length.
        _commandBuffer.SetGlobalFloatArray(OutlineResources::GaussSamplesId,
                                           _resources.GetGaussSamples(settings.OutlineWidth));
    }
    if (settings.DrawInvertedOutline) {
        _commandBuffer.SetGlobalFloatArray(OutlineResources::InnerGaussSamplesId,
                                           _resources.GetGaussSamples(settings.InnerWidth));
    }
    const bool local = settings.RenderingSpace == OutlineRenderingSpace::LocalSpace;
    const int horizontal =
        local ? OutlineResources::OutlineShaderHLocalPassId : OutlineResources::OutlineShaderHPassId;
    const int vertical =
        local ? OutlineResources::OutlineShaderVLocalPassId : OutlineResources::OutlineShaderVPassId;
    // Blit takes a single source, so the true-size mask reaches the shader as a global texture
    // instead.
    _commandBuffer.SetGlobalTexture(OutlineResources::MaskDefaultScaleTex.name,
                                    OutlineResources::MaskDefaultScaleTex.Target());

    // The vertical pass reads the horizontal one's result a reach above and below each pixel
    // it draws, so the horizontal one covers that much more; one more pixel for filtering. The
    // horizontal pass of every rectangle comes before the vertical one of any.
    if (settings.DrawOutline) {
        const float reach = static_cast<float>(GaussianKernel::ClampWidth(settings.OutlineWidth)) *
                            (local ? ScreenPassCommands::LocalSpaceMaxStep : 1.0f);
        // The old contents may be dropped because the vertical pass samples only what the
        // horizontal one has just written. For width 10 it draws 11 pixels out and reads 10
        // further, 21 in all, within the 22 covered.
        _commandBuffer.SetRenderTarget(OutlineResources::TempTex.Target(),
                                       RenderBufferLoadAction::DontCare,
                                       RenderBufferStoreAction::Store);
        BlitOverDrawn(OutlineResources::MaskTex.Target(), horizontal, properties, reach + 1.0f,
                      2.0f * reach + 2.0f);
        // The camera image has to be loaded, since the outline is laid over what is already there.
        _commandBuffer.SetRenderTarget(_rt, RenderBufferLoadAction::Load,
                                       RenderBufferStoreAction::Store);
        BlitOverDrawn(OutlineResources::TempTex.Target(), vertical, properties, reach + 1.0f,
                      reach + 1.0f);
    }
    // The inner outline stays inside the silhouette.
    if (settings.DrawInvertedOutline) {
        const auto reach = static_cast<float>(GaussianKernel::ClampWidth(settings.InnerWidth));
        // TempTex is used again here, which works only because the outer outline's vertical pass
        // has already been recorded. For width 25 the horizontal pass covers 27 pixels up and
        // down: 1 drawn, 25 read and 1 for filtering.
        _commandBuffer.SetRenderTarget(OutlineResources::TempTex.Target(),
                                       RenderBufferLoadAction::DontCare,
                                       RenderBufferStoreAction::Store);
        BlitOverDrawn(OutlineResources::MaskTex.Target(),
                      OutlineResources::OutlineShaderInnerHPassId, properties, 2.0f, reach + 2.0f);
        _commandBuffer.SetRenderTarget(_rt, RenderBufferLoadAction::Load,
                                       RenderBufferStoreAction::Store);
        BlitOverDrawn(OutlineResources::TempTex.Target(),
                      OutlineResources::OutlineShaderInnerVPassId, properties, 1.0f, 1.0f);
    }
    if (settings.DrawOutline || settings.DrawInvertedOutline) {
        // BlitOverDrawn leaves the last rectangle's scissor set, which would clip whatever is
        // drawn next.
        _commandBuffer.DisableScissorRect();
    }
}

void OutlineRenderer::BlitOverDrawn(RenderTargetId source, int pass,
                                    const MaterialPropertyBlock& properties, float x, float y) {
    // PassRects is rebuilt from DrawnRects for each pass, so the growth of one pass never adds to
    // that of another.
    _resources.PassRects.Clear();
    _resources.PassRects.AddExpanded(_resources.DrawnRects, x, y);
    for (const ScreenRect& rect : _resources.PassRects.Rects()) {
        ScreenPassCommands::Scissor(_commandBuffer, rect, _cameraData.cameraTargetDescriptor);
        // The triangle spans the whole screen; the scissor set just before limits it to this
        // rectangle.
        ScreenPassCommands::Blit(_commandBuffer, source, *_resources.OutlineMaterial, pass,
                                 properties, _cameraData.capabilities,
                                 *_resources.FullScreenTriangleMesh);
    }
}

}  // namespace framework::render

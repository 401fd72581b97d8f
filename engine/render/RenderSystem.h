#pragma once

#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/math/Color.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/CommandBufferPool.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderTexturePool.h"
#include "engine/render/ScriptableRenderer.h"

namespace engine::render {

using math::Color;

class Camera;
class DirectionalLight;
class Material;
class Mesh;
class Renderer;
class ParticleRenderer;

// Distance fog, blended in by lit shaders between start and end distance from the camera.
struct FogSettings {
    bool enabled = false;
    Color color{0.75f, 0.85f, 0.95f, 1.0f};
    float start = 30.0f;
    float end = 120.0f;
};

// Something drawn over every camera's image, such as the UI; overlays record into a buffer the
// render system executes after the cameras, in the order they were added.
class RenderOverlay {
public:
    virtual void RecordOverlay(CommandBuffer& buffer, TargetSize size) = 0;

protected:
    ~RenderOverlay() = default;
};

// Draws the frame at FramePhase::Presentation: for each enabled camera, in depth order, it
// asks the pipeline's render features for their passes, then records and executes in turn the
// camera's globals and clear, the passes up to BeforeRenderingOpaques, the opaque renderers
// front to back, the passes up to BeforeRenderingTransparents, the transparent renderers back
// to front and the particles, and the remaining passes. Temporary targets are released after
// each camera. A camera with a target texture draws into it instead of the screen; when no
// camera draws to the screen, the screen is cleared to the sky colour. The backend then resolves
// the screen (with an antialiasing material, the screen cameras' image is smoothed on the way)
// before the overlays are drawn over it.
// Cameras, renderers, the light and particle renderers register themselves while they are
// enabled. The render system lends temporary render textures and ends their pool's frame after
// its own.
//
// Globals every shader can read: _ViewMatrix, _ProjectionMatrix, _ViewProjection,
// _CameraPosition, _MainLightDirection (towards the light), _MainLightColor, _AmbientColor,
// _FogColor, _FogParams (start, end, 1 when enabled), _Time (game seconds). Draws also set
// _ObjectToWorld.
class RenderSystem : public core::RuntimeSystem {
public:
    static constexpr Color SkyColor{0.53f, 0.74f, 0.92f, 1.0f};

    RenderSystem(RenderBackend& backend, const core::Time& time)
        : _backend(backend), _time(time) {}

    void Step(core::FramePhase phase) override;
    // Records and executes one frame.
    void Render();

    void SetFog(const FogSettings& fog) { _fog = fog; }
    const FogSettings& GetFog() const { return _fog; }
    RenderBackend& GetBackend() const { return _backend; }
    // The post pass that smooths the cameras' edges (pass 0, reading _MainTex); none turns it
    // off, as it is by default.
    void SetAntialiasing(std::shared_ptr<const Material> material) {
        _antialiasing = std::move(material);
    }
    const std::shared_ptr<const Material>& GetAntialiasing() const { return _antialiasing; }
    // The pipeline's features; add them from code or from authored data.
    ScriptableRenderer& GetRenderer() { return _renderer; }
    CommandBufferPool& GetCommandBufferPool() { return _pool; }
    RenderTexturePool& GetRenderTexturePool() { return _texturePool; }

    void Register(Camera& camera);
    void Unregister(Camera& camera);
    void Register(Renderer& renderer);
    void Unregister(Renderer& renderer);
    void Register(DirectionalLight& light);
    void Unregister(DirectionalLight& light);
    void Register(ParticleRenderer& renderer);
    void Unregister(ParticleRenderer& renderer);

    void AddOverlay(RenderOverlay& overlay);
    void RemoveOverlay(RenderOverlay& overlay);

    const std::vector<Camera*>& Cameras() const { return _cameras; }

private:
    struct DrawItem {
        int queue;
        float distance;
        const Mesh* mesh;
        const Material* material;
        const math::Matrix4* matrix;
        int subMesh;
        int order;  // collection order: equal items keep it, so frames draw alike
    };

    void RecordCamera(Camera& camera);
    void RecordGlobals(const Camera& camera);
    void CollectDraws(const Camera& camera);
    // Runs the queued passes from next on whose event is at most last; returns the next one.
    size_t RunPasses(size_t next, int last, ScriptableRenderContext& context,
                     const CameraData& cameraData);

    RenderBackend& _backend;
    const core::Time& _time;
    FogSettings _fog;
    std::shared_ptr<const Material> _antialiasing;
    std::vector<Camera*> _cameras;
    std::vector<Renderer*> _renderers;
    std::vector<DirectionalLight*> _lights;
    std::vector<RenderOverlay*> _overlays;
    std::vector<ParticleRenderer*> _particles;
    ScriptableRenderer _renderer;
    CommandBufferPool _pool;
    RenderTexturePool _texturePool;
    CommandBuffer _buffer{"Camera"};
    // Reused each frame so that drawing allocates nothing once warm.
    std::vector<Camera*> _sortedCameras;
    std::vector<DrawItem> _opaque;
    std::vector<DrawItem> _transparent;
    std::vector<math::Matrix4> _matrices;
};

}  // namespace engine::render

#pragma once

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/Color.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/RenderBackend.h"

namespace engine::render {

class Camera;
class DirectionalLight;
class Material;
class Mesh;
class MeshRenderer;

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
// records the camera's globals, its clear, the opaque renderers front to back and then the
// transparent ones back to front into a command buffer, and has the backend execute it. With no
// camera the target is cleared to the sky colour. Cameras, renderers and the light register
// themselves while they are enabled.
//
// Globals every shader can read: _ViewMatrix, _ProjectionMatrix, _ViewProjection,
// _CameraPosition, _MainLightDirection (towards the light), _MainLightColor, _AmbientColor,
// _FogColor, _FogParams (start, end, 1 when enabled). Draws also set _ObjectToWorld.
class RenderSystem : public core::RuntimeSystem {
public:
    static constexpr Color SkyColor{0.53f, 0.74f, 0.92f, 1.0f};

    explicit RenderSystem(RenderBackend& backend) : _backend(backend) {}

    void Step(core::FramePhase phase) override;
    // Records and executes one frame.
    void Render();

    void SetFog(const FogSettings& fog) { _fog = fog; }
    const FogSettings& GetFog() const { return _fog; }
    RenderBackend& GetBackend() const { return _backend; }

    void Register(Camera& camera);
    void Unregister(Camera& camera);
    void Register(MeshRenderer& renderer);
    void Unregister(MeshRenderer& renderer);
    void Register(DirectionalLight& light);
    void Unregister(DirectionalLight& light);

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
    };

    void RecordCamera(Camera& camera);
    void RecordGlobals(const Camera& camera);
    void CollectDraws(const Camera& camera);

    RenderBackend& _backend;
    FogSettings _fog;
    std::vector<Camera*> _cameras;
    std::vector<MeshRenderer*> _renderers;
    std::vector<DirectionalLight*> _lights;
    std::vector<RenderOverlay*> _overlays;
    CommandBuffer _buffer{"Camera"};
    // Reused each frame so that drawing allocates nothing once warm.
    std::vector<Camera*> _sortedCameras;
    std::vector<DrawItem> _opaque;
    std::vector<DrawItem> _transparent;
    std::vector<math::Matrix4> _matrices;
};

}  // namespace engine::render

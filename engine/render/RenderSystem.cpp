/*
 * Turns the registered cameras, renderers, lights and particles into command buffers and has the
 * backend execute them. Step starts Render, which sorts the cameras and calls RecordCamera for
 * each; that alternates its own drawing with the feature passes run by RunPasses, and CollectDraws
 * fills the draw lists in between. The steps share one _buffer, so each must clear, record and
 * execute it before the next records. The registration lists hold bare pointers, so an object has
 * to unregister before it is destroyed.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/Renderer.h"

namespace engine::render {

using math::Vector3;
using math::Vector4;

namespace {

// Whether a mesh's local bounds, under the matrix to clip space, can touch the view: false only
// when every corner is outside the same clip plane. Each plane is a sum of the matrix's rows,
// tested against the box's centre and its extents (the farthest corner) rather than against
// all eight corners.
bool InView(const math::Matrix4& localToClip, const Bounds& bounds) {
    // GLM indexes a matrix by column, then row, so one row is gathered across all four columns.
    const Vector4 rowX(localToClip[0][0], localToClip[1][0], localToClip[2][0], localToClip[3][0]);
    const Vector4 rowY(localToClip[0][1], localToClip[1][1], localToClip[2][1], localToClip[3][1]);
    const Vector4 rowZ(localToClip[0][2], localToClip[1][2], localToClip[2][2], localToClip[3][2]);
    const Vector4 rowW(localToClip[0][3], localToClip[1][3], localToClip[2][3], localToClip[3][3]);
    // A clip-space point is inside when x, y and z each lie between -w and w. For the left plane
    // that means x + w >= 0, hence rowW + rowX; the others follow the same pattern.
    const Vector4 planes[6] = {rowW + rowX, rowW - rowX, rowW + rowY,
                               rowW - rowY, rowW + rowZ, rowW - rowZ};
    for (const Vector4& plane : planes) {
        const Vector3 normal(plane);
        // Only the sign matters, so the planes need no normalizing. With an identity matrix the
        // left plane is (1, 0, 0, 1): a box centred at x = -3 with extent 1 gives -3 + 1 + 1 = -1
        // and is culled, while one centred at -1.5 gives 0.5 and stays.
        const float farthest = glm::dot(normal, bounds.center) + plane.w +
                               glm::dot(glm::abs(normal), bounds.extents);
        if (farthest < 0.0f) {
            return false;
        }
    }
    return true;
}

// Keeps the order of the remaining items; an item that is not in the list changes nothing.
template <class T>
void Remove(std::vector<T*>& list, T& item) {
    list.erase(std::remove(list.begin(), list.end(), &item), list.end());
}

// Adding twice has no effect, so nothing is drawn twice. New items go last, and the choice of
// light, the overlay order and the ties between cameras rest on that order.
template <class T>
void Add(std::vector<T*>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) == list.end()) {
        list.push_back(&item);
    }
}

}  // namespace

void RenderSystem::Step(core::FramePhase phase) {
    if (phase == core::FramePhase::Presentation) {
        Render();
    }
}

void RenderSystem::Render() {
    _backend.BeginFrame();
    // Read before any camera sets a target texture, since the overlays are given this size after
    // the cameras are done.
    const TargetSize size = _backend.CameraTargetSize();
    // Cleared once per frame rather than per camera, so a renderer ends up visible if at least one
    // camera had it in view.
    for (Renderer* renderer : _renderers) {
        renderer->_visible = false;
    }
    // By depth, keeping the order of registration among equals; an insertion sort, since a
    // scene has few cameras and a library stable sort would allocate each frame.
    _sortedCameras = _cameras;
    // The strict comparison stops at equal depths: 1, 0, 1 becomes 0, 1, 1 with the first 1 still
    // ahead of the last.
    for (size_t i = 1; i < _sortedCameras.size(); ++i) {
        for (size_t j = i;
             j > 0 && _sortedCameras[j]->GetDepth() < _sortedCameras[j - 1]->GetDepth(); --j) {
            std::swap(_sortedCameras[j], _sortedCameras[j - 1]);
        }
    }
    const bool screenDrawn =
        std::any_of(_sortedCameras.begin(), _sortedCameras.end(),
                    [](const Camera* camera) { return camera->GetTargetTexture() == nullptr; });
    if (!screenDrawn) {
        _buffer.Clear();
        _buffer.SetRenderTarget(RenderTargetId::CameraTarget());
        _buffer.ClearRenderTarget(true, true, SkyColor);
        _backend.Execute(_buffer);
    }
    for (Camera* camera : _sortedCameras) {
        const RenderTexture* target = camera->GetTargetTexture().get();
        if (target != nullptr) {
            _backend.SetCameraTarget(target);
        }
        // Asked again for each camera because a target texture may differ in size from the screen.
        // The camera gets its pixel size before RecordCamera reads its matrices.
        const TargetSize cameraSize = _backend.CameraTargetSize();
        camera->SetPixelSize(cameraSize.width, cameraSize.height);
        RecordCamera(*camera);
        _backend.ReleaseTemporaryTargets();
        if (target != nullptr) {
            // Cameras without a texture set no target themselves, so the screen has to be put back
            // for them, the resolve and the overlays.
            _backend.SetCameraTarget(nullptr);
        }
    }
    // With no screen camera the screen holds one flat colour and has no edges to smooth, so the
    // antialiasing material is left out.
    _backend.ResolveScreen(screenDrawn ? _antialiasing.get() : nullptr);
    for (RenderOverlay* overlay : _overlays) {
        // Each overlay starts with an empty buffer and the camera target bound, whatever the one
        // before it recorded.
        _buffer.Clear();
        _buffer.SetRenderTarget(RenderTargetId::CameraTarget());
        overlay->RecordOverlay(_buffer, size);
        _backend.Execute(_buffer);
    }
    _backend.EndFrame();
    _texturePool.EndFrame();
}

void RenderSystem::RecordCamera(Camera& camera) {
    const TargetSize size = _backend.CameraTargetSize();
    const CameraData cameraData{&camera,
                                {size.width, size.height, RenderTextureFormat::ARGB32},
                                _backend.Capabilities(), static_cast<float>(_time.GameTime())};
    ScriptableRenderContext context(_backend, _pool);
    // Has to precede the RunPasses calls, which walk the list of passes prepared here.
    _renderer.SetupPasses(cameraData);

    _buffer.Clear();
    _buffer.SetRenderTarget(RenderTargetId::CameraTarget());
    RecordGlobals(camera);
    // Every flag but Nothing clears depth, and SolidColor alone clears colour too. With the
    // others, a camera draws over the image already in the target.
    if (camera.GetClearFlags() != CameraClearFlags::Nothing) {
        _buffer.ClearRenderTarget(true, camera.GetClearFlags() == CameraClearFlags::SolidColor,
                                  camera.GetBackgroundColor());
    }
    // Executed before the first passes run, since they execute their own buffers at once and need
    // the globals and the cleared target in place.
    _backend.Execute(_buffer);
    size_t next = RunPasses(0, static_cast<int>(RenderPassEvent::BeforeRenderingOpaques), context,
                            cameraData);

    CollectDraws(camera);
    _buffer.Clear();
    // Passes may have bound targets of their own.
    if (next > 0) {
        _buffer.SetRenderTarget(RenderTargetId::CameraTarget());
    }
    for (const DrawItem& item : _opaque) {
        _buffer.DrawMesh(*item.mesh, *item.matrix, *item.material, item.subMesh);
    }
    _backend.Execute(_buffer);
    const size_t opaqueEnd = next;
    next = RunPasses(next, static_cast<int>(RenderPassEvent::BeforeRenderingTransparents), context,
                     cameraData);

    _buffer.Clear();
    // The target needs binding again only if a pass ran since the opaque draws; otherwise it is
    // still bound from before.
    if (next > opaqueEnd) {
        _buffer.SetRenderTarget(RenderTargetId::CameraTarget());
    }
    for (const DrawItem& item : _transparent) {
        _buffer.DrawMesh(*item.mesh, *item.matrix, *item.material, item.subMesh);
    }
    // Particles come after all transparent meshes, in registration order, and are not sorted by
    // distance against them.
    for (ParticleRenderer* particles : _particles) {
        particles->Record(camera, _buffer);
    }
    _backend.Execute(_buffer);
    // The highest integer as the limit takes in every pass left, including events numbered above
    // AfterRendering.
    RunPasses(next, std::numeric_limits<int>::max(), context, cameraData);
}

// Relies on the passes being in increasing event order, so each call resumes where the last one
// stopped. With events 200, 300 and 1000, the call up to 200 runs one pass and returns 1, the call
// up to 450 runs the second and returns 2, and the final call runs the third.
size_t RenderSystem::RunPasses(size_t next, int last, ScriptableRenderContext& context,
                               const CameraData& cameraData) {
    const auto& passes = _renderer.Passes();
    while (next < passes.size() && static_cast<int>(passes[next]->GetRenderPassEvent()) <= last) {
        passes[next]->Execute(context, cameraData);
        ++next;
    }
    return next;
}

void RenderSystem::RecordGlobals(const Camera& camera) {
    const math::Matrix4 view = camera.GetWorldToCameraMatrix();
    const math::Matrix4 projection = camera.GetProjectionMatrix();
    _buffer.SetGlobalMatrix("_ViewMatrix", view);
    _buffer.SetGlobalMatrix("_ProjectionMatrix", projection);
    // Vectors multiply from the right, so the view matrix applies first and the projection second.
    _buffer.SetGlobalMatrix("_ViewProjection", projection * view);
    _buffer.SetGlobalVector("_CameraPosition", Vector4(camera.GetTransform().GetPosition(), 1.0f));

    // Without a light, shapes still read: a light from above and behind the viewer.
    Vector3 towardsLight = glm::normalize(Vector3(0.3f, 1.0f, -0.5f));
    Color lightColor(1.0f);
    Color ambient(0.45f, 0.52f, 0.62f, 1.0f);
    // Only the light registered first counts. Its Forward is the way the light travels, so it is
    // negated to point towards the light.
    if (!_lights.empty()) {
        const DirectionalLight& light = *_lights.front();
        towardsLight = -light.GetTransform().Forward();
        lightColor = light.GetColor() * light.GetIntensity();
        ambient = light.GetAmbientColor();
    }
    _buffer.SetGlobalVector("_MainLightDirection", Vector4(towardsLight, 0.0f));
    _buffer.SetGlobalColor("_MainLightColor", lightColor);
    _buffer.SetGlobalColor("_AmbientColor", ambient);
    _buffer.SetGlobalColor("_FogColor", _fog.color);
    _buffer.SetGlobalVector("_FogParams",
                            Vector4(_fog.start, _fog.end, _fog.enabled ? 1.0f : 0.0f, 0.0f));
    _buffer.SetGlobalFloat("_Time", static_cast<float>(_time.GameTime()));
}

void RenderSystem::CollectDraws(const Camera& camera) {
    _opaque.clear();
    _transparent.clear();
    // Matrices are stored first so that the draw items can point at them safely.
    _matrices.clear();
    // One matrix for every renderer, even those skipped below, so that the same index i fits both
    // _matrices and _renderers.
    for (const Renderer* renderer : _renderers) {
        _matrices.push_back(renderer->GetTransform().GetLocalToWorldMatrix());
    }
    const Vector3 eye = camera.GetTransform().GetPosition();
    const Vector3 forward = camera.GetTransform().Forward();
    const math::Matrix4 viewProjection =
        camera.GetProjectionMatrix() * camera.GetWorldToCameraMatrix();
    int order = 0;
    for (size_t i = 0; i < _renderers.size(); ++i) {
        Renderer& renderer = *_renderers[i];
        const Mesh* mesh = renderer.GetSharedMesh().get();
        if (mesh == nullptr || !InView(viewProjection * _matrices[i], mesh->GetBounds())) {
            continue;
        }
        // Set before the materials are looked at, so a renderer in view counts as visible even
        // when it has nothing to draw with.
        renderer._visible = true;
        const Vector3 center = Vector3(_matrices[i] * Vector4(mesh->GetBounds().center, 1.0f));
        // Depth along the view direction, not straight-line distance: from an eye at the origin
        // facing (0, 0, 1), a centre at (3, 0, 4) has distance 4, not 5.
        const float distance = glm::dot(center - eye, forward);
        const auto& materials = renderer.GetSharedMaterials();
        // Materials and submeshes pair up by index and the surplus of either is ignored: three
        // materials on two submeshes give two draws.
        const size_t count = std::min(materials.size(), mesh->SubMeshCount());
        for (size_t sub = 0; sub < count; ++sub) {
            const Material* material = materials[sub].get();
            if (material == nullptr || material->GetShader() == nullptr) {
                continue;
            }
            const int queue = material->GetRenderQueue();
            DrawItem item{queue,  distance, mesh, material, &_matrices[i], static_cast<int>(sub),
                          order++};
            (queue < TransparentQueue ? _opaque : _transparent).push_back(item);
        }
    }
    // Opaque front to back, transparent back to front; the collection order breaks ties, so the
    // sort needs no scratch memory to be stable.
    std::sort(_opaque.begin(), _opaque.end(), [](const DrawItem& a, const DrawItem& b) {
        // The queue outranks distance. Within a queue, nearer surfaces go first so that the depth
        // test can reject what they hide.
        if (a.queue != b.queue)
            return a.queue < b.queue;
        if (a.distance != b.distance)
            return a.distance < b.distance;
        return a.order < b.order;
    });
    std::sort(_transparent.begin(), _transparent.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.queue != b.queue)
            return a.queue < b.queue;
        // Farther surfaces go first so that nearer ones blend over them: distances 4 and 9 in one
        // queue draw as 9, then 4.
        if (a.distance != b.distance)
            return a.distance > b.distance;
        return a.order < b.order;
    });
}

void RenderSystem::AddOverlay(RenderOverlay& overlay) {
    Add(_overlays, overlay);
}

// Not to be called from within RecordOverlay: Render is looping over _overlays then, and erasing
// would invalidate its iterators.
void RenderSystem::RemoveOverlay(RenderOverlay& overlay) {
    Remove(_overlays, overlay);
}

void RenderSystem::Register(Camera& camera) {
    Add(_cameras, camera);
}
void RenderSystem::Unregister(Camera& camera) {
    Remove(_cameras, camera);
}
void RenderSystem::Register(Renderer& renderer) {
    Add(_renderers, renderer);
}
void RenderSystem::Unregister(Renderer& renderer) {
    Remove(_renderers, renderer);
}
void RenderSystem::Register(ParticleRenderer& renderer) {
    Add(_particles, renderer);
}
void RenderSystem::Unregister(ParticleRenderer& renderer) {
    Remove(_particles, renderer);
}
// Later lights wait in the list; when the first one unregisters, the next takes its place in
// RecordGlobals.
void RenderSystem::Register(DirectionalLight& light) {
    Add(_lights, light);
}
void RenderSystem::Unregister(DirectionalLight& light) {
    Remove(_lights, light);
}

}  // namespace engine::render

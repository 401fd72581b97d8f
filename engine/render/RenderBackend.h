#pragma once

#include "engine/render/CommandBuffer.h"

namespace engine::render {

class Material;
class RenderTexture;

// Pixel size of a render target.
struct TargetSize {
    int width = 0;
    int height = 0;
};

// What the backend did this frame (since BeginFrame).
struct FrameStats {
    int drawCalls = 0;
    int temporaryTargets = 0;  // temporary render targets made this frame
};

// What a device can do, for passes that choose how to draw by it.
struct GraphicsCapabilities {
    // 35 on OpenGL ES 3.0 devices, 45 on OpenGL 3.3 and later; below 35 shaders have no
    // gl_VertexID to build procedural draws from.
    int shaderLevel = 45;
    bool instancing = true;
};

// Executes recorded command buffers. A frame is BeginFrame, any number of Execute calls, then
// EndFrame; the camera target is sized for the frame at BeginFrame. The camera target is the
// screen unless a render texture is set in its place.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    virtual void BeginFrame() {}
    virtual void Execute(const CommandBuffer& buffer) = 0;
    virtual void EndFrame() {}
    // Releases the temporary targets a camera's passes left behind; called after each camera.
    virtual void ReleaseTemporaryTargets() {}
    // The camera target's size for the current frame, which cameras project to.
    virtual TargetSize CameraTargetSize() const = 0;
    // What the camera target names for the commands that follow: a render texture (borrowed
    // until it is set again), or the screen with null. The render system sets it for each camera
    // that has a target texture and goes back to the screen after it.
    virtual void SetCameraTarget(const RenderTexture* texture) = 0;
    // Ends the cameras' drawing of the screen: the camera target goes through the material's
    // first pass (reading it as _MainTex), or is shown as it is without one, into the image
    // the screen shows; the camera target names that image for the rest of the frame, so what
    // is drawn after (the overlays) draws over it. The cameras' passes must be done with the
    // camera target by then.
    virtual void ResolveScreen(const Material* finalPass) { (void)finalPass; }
    virtual GraphicsCapabilities Capabilities() const = 0;
    const FrameStats& Stats() const { return _stats; }

protected:
    FrameStats _stats;
};

}  // namespace engine::render

#pragma once

#include <string>

#include "engine/render/RenderBackend.h"
#include "engine/render/RenderTextureDescriptor.h"
#include "engine/serial/EnumNames.h"

namespace engine::render {

class Camera;
class CommandBufferPool;

// When a pass runs within a camera's frame. Passes run in increasing event order, those with
// the same event in the order they were enqueued. The built-in steps sit between them: the
// camera's clear and globals come first, opaque objects are drawn after every pass up to
// BeforeRenderingOpaques, transparent ones after every pass up to BeforeRenderingTransparents.
// Our sky is the camera's clear colour, so AfterRenderingSkybox follows the opaques directly.
// Any integer is a valid event (e.g. AfterRenderingSkybox + 1); authored data gives one by name
// or by number.
enum class RenderPassEvent : int {
    BeforeRendering = 0,
    BeforeRenderingOpaques = 200,
    AfterRenderingOpaques = 300,
    AfterRenderingSkybox = 400,
    BeforeRenderingTransparents = 450,
    AfterRenderingTransparents = 500,
    AfterRendering = 1000,
};

}  // namespace engine::render

namespace engine::serial {
template <>
struct EnumNames<render::RenderPassEvent> {
    static constexpr std::array<std::pair<render::RenderPassEvent, std::string_view>, 7> values{
        {{render::RenderPassEvent::BeforeRendering, "BeforeRendering"},
         {render::RenderPassEvent::BeforeRenderingOpaques, "BeforeRenderingOpaques"},
         {render::RenderPassEvent::AfterRenderingOpaques, "AfterRenderingOpaques"},
         {render::RenderPassEvent::AfterRenderingSkybox, "AfterRenderingSkybox"},
         {render::RenderPassEvent::BeforeRenderingTransparents, "BeforeRenderingTransparents"},
         {render::RenderPassEvent::AfterRenderingTransparents, "AfterRenderingTransparents"},
         {render::RenderPassEvent::AfterRendering, "AfterRendering"}}};
};
}  // namespace engine::serial

namespace engine::render {

// What a pass knows of the camera it draws for.
struct CameraData {
    const Camera* camera = nullptr;
    // The camera target's size and format, to make temporary targets like it.
    RenderTextureDescriptor cameraTargetDescriptor;
    // What the device can do, for passes that have more than one way to draw.
    GraphicsCapabilities capabilities;
    // Game seconds of the frame (the shaders' _Time), for passes that animate.
    float time = 0.0f;
};

// Runs a pass: buffers the pass records are executed in order, at once.
class ScriptableRenderContext {
public:
    ScriptableRenderContext(RenderBackend& backend, CommandBufferPool& pool)
        : _backend(backend), _pool(pool) {}

    void ExecuteCommandBuffer(const class CommandBuffer& buffer);
    CommandBufferPool& GetCommandBufferPool() const { return _pool; }

private:
    RenderBackend& _backend;
    CommandBufferPool& _pool;
};

// A step of the frame a render feature adds: it records command buffers and has the context
// execute them.
class RenderPass {
public:
    virtual ~RenderPass() = default;

    RenderPassEvent GetRenderPassEvent() const { return _event; }
    void SetRenderPassEvent(RenderPassEvent event) { _event = event; }

    virtual void Execute(ScriptableRenderContext& context, const CameraData& cameraData) = 0;

private:
    RenderPassEvent _event = RenderPassEvent::AfterRenderingOpaques;
};

}  // namespace engine::render

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace engine::render {
class CommandBuffer;
}

namespace framework::render {

// A scene component whose object's renderer the time-of-day feature draws into one of its
// masks while the component is enabled.
class RenderBehaviour : public engine::core::Behaviour {
public:
    // The renderer is enabled, in a camera's view last frame and on an active object.
    bool DrawObject() const;
    // The object's renderer, or null.
    const engine::render::Renderer* GetRenderer() const { return _renderer.Get(); }
    // Sets the shader globals its draw reads.
    virtual void SetProperties(engine::render::CommandBuffer& commandBuffer) const = 0;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::core::Ref<engine::render::Renderer> _renderer;
};

}  // namespace framework::render

#pragma once

#include <string>

#include "engine/render/RenderPass.h"

namespace engine::render {

class ScriptableRenderer;

// A piece of pipeline data: made once (Create), then asked each camera frame to enqueue its
// passes on the renderer. A feature owns its passes; inactive features are skipped.
class RenderFeature {
public:
    virtual ~RenderFeature() = default;

    const std::string& GetName() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    bool IsActive() const { return _active; }
    void SetActive(bool active) { _active = active; }

    virtual void Create() = 0;
    virtual void AddRenderPasses(ScriptableRenderer& renderer, const CameraData& cameraData) = 0;

private:
    std::string _name;
    bool _active = true;
};

}  // namespace engine::render

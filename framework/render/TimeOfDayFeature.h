#pragma once

#include <memory>
#include <vector>

#include "engine/render/RenderFeature.h"
#include "framework/render/TimeOfDayPass.h"
#include "framework/render/TimeOfDayResources.h"
#include "framework/render/TimeOfDaySettings.h"

namespace engine::render {
class ShaderLibrary;
}

namespace framework::render {

class LightingBehaviour;
class RenderBehaviour;
class ShadowBehaviour;

// The time-of-day render feature: the scene's light mood, soft painted shadows darkening the
// image and painted light pools brightening it, blended in after the transparent objects by
// default. Shadow casters and lights register through the static Register and Remove, which
// work on the feature made last.
class TimeOfDayFeature : public engine::render::RenderFeature {
public:
    explicit TimeOfDayFeature(engine::render::ShaderLibrary& shaders);
    ~TimeOfDayFeature() override;
    TimeOfDayFeature(const TimeOfDayFeature&) = delete;
    TimeOfDayFeature& operator=(const TimeOfDayFeature&) = delete;

    // Makes the pass and the resources.
    void Create() override;
    void AddRenderPasses(engine::render::ScriptableRenderer& renderer,
                         const engine::render::CameraData& cameraData) override;

    // Adds a shadow caster or a light once; Remove takes it out.
    static void Register(RenderBehaviour& behaviour);
    static void Remove(RenderBehaviour& behaviour);
    // The feature made last, or null.
    static TimeOfDayFeature* Instance() { return _instance; }

    const std::vector<ShadowBehaviour*>& ShadowsRenderers() const { return _shadowsRenderers; }
    const std::vector<LightingBehaviour*>& LightingRenderers() const { return _lightingRenderers; }
    TimeOfDaySettings& Settings() { return _settings; }
    TimeOfDayResources& Resources() { return _resources; }
    float Intensity() const { return _settings.Intensity; }
    void SetIntensity(float intensity) { _settings.Intensity = intensity; }
    engine::render::RenderPassEvent GetRenderPassEvent() const { return _renderPassEvent; }
    void SetRenderPassEvent(engine::render::RenderPassEvent event);

private:
    engine::render::ShaderLibrary& _shaders;
    TimeOfDaySettings _settings;
    engine::render::RenderPassEvent _renderPassEvent =
        engine::render::RenderPassEvent::AfterRenderingTransparents;
    std::vector<ShadowBehaviour*> _shadowsRenderers;
    std::vector<LightingBehaviour*> _lightingRenderers;
    TimeOfDayResources _resources;
    std::unique_ptr<TimeOfDayPass> _timeOfDayPass;

    static TimeOfDayFeature* _instance;
};

}  // namespace framework::render

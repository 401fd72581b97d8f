#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/RenderFeature.h"
#include "framework/render/OutlinePass.h"
#include "framework/render/OutlineRenderObject.h"
#include "framework/render/OutlineResources.h"

namespace engine::core {
class GameObject;
}
namespace engine::render {
class Renderer;
class ShaderLibrary;
}  // namespace engine::render

namespace framework::render {

// The outline render feature: glowing outer outlines, inner outlines and fill tints around the
// scene objects registered with its layers, drawn after the sky by default. Objects register
// through the static Add and Remove, which work on the feature made last.
class ZorvOutlineFeature : public engine::render::RenderFeature {
public:
    explicit ZorvOutlineFeature(engine::render::ShaderLibrary& shaders);
    ~ZorvOutlineFeature() override;
    ZorvOutlineFeature(const ZorvOutlineFeature&) = delete;
    ZorvOutlineFeature& operator=(const ZorvOutlineFeature&) = delete;

    // Names the feature "SSO", adds the "Default" layer if there is none, makes the pass and
    // the resources.
    void Create() override;
    void AddRenderPasses(engine::render::ScriptableRenderer& renderer,
                         const engine::render::CameraData& cameraData) override;

    static void Add(std::string_view layerName, engine::core::GameObject& object,
                    std::vector<engine::core::Ref<engine::render::Renderer>> renderers);
    static void Remove(std::string_view layerName, const engine::core::GameObject& object);

    framework::render::OutlineResources& OutlineResources() { return _outlineResources; }
    std::vector<OutlineLayer>& Layers() { return _outlineLayers; }
    engine::render::RenderPassEvent GetRenderPassEvent() const { return _renderPassEvent; }
    void SetRenderPassEvent(engine::render::RenderPassEvent event);

private:
    engine::render::ShaderLibrary& _shaders;
    std::vector<OutlineLayer> _outlineLayers;
    framework::render::OutlineResources _outlineResources;
    engine::render::RenderPassEvent _renderPassEvent =
        engine::render::RenderPassEvent::AfterRenderingSkybox;
    std::unique_ptr<OutlinePass> _outlinePass;

    static ZorvOutlineFeature* _instance;
};

}  // namespace framework::render

#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/RenderFeature.h"
#include "framework/render/FoamOutlinePass.h"
#include "framework/render/FoamOutlineRenderObject.h"
#include "framework/render/FoamOutlineResources.h"

namespace engine::core {
class GameObject;
}
namespace engine::render {
class Renderer;
class ShaderLibrary;
}  // namespace engine::render

namespace framework::render {

// The foam outline render feature: an animated foam rim around the scene objects registered
// with its layers (where water meets them), drawn after the sky by default. Objects register
// through the static Add and Remove, which work on the feature made last.
class ZorvFoamOutlineFeature : public engine::render::RenderFeature {
public:
    explicit ZorvFoamOutlineFeature(engine::render::ShaderLibrary& shaders);
    ~ZorvFoamOutlineFeature() override;
    ZorvFoamOutlineFeature(const ZorvFoamOutlineFeature&) = delete;
    ZorvFoamOutlineFeature& operator=(const ZorvFoamOutlineFeature&) = delete;

    // Names the feature "SSFO", adds the "Default" layer if there is none, makes the pass and
    // the resources.
    void Create() override;
    void AddRenderPasses(engine::render::ScriptableRenderer& renderer,
                         const engine::render::CameraData& cameraData) override;

    static void Add(std::string_view layerName, engine::core::GameObject& object,
                    std::vector<engine::core::Ref<engine::render::Renderer>> renderers);
    static void Remove(std::string_view layerName, const engine::core::GameObject& object);

    framework::render::FoamOutlineResources& FoamOutlineResources() {
        return _foamOutlineResources;
    }
    std::vector<FoamOutlineLayer>& Layers() { return _outlineLayers; }
    engine::render::RenderPassEvent GetRenderPassEvent() const { return _renderPassEvent; }
    void SetRenderPassEvent(engine::render::RenderPassEvent event);

private:
    engine::render::ShaderLibrary& _shaders;
    std::vector<FoamOutlineLayer> _outlineLayers;
    framework::render::FoamOutlineResources _foamOutlineResources;
    engine::render::RenderPassEvent _renderPassEvent =
        engine::render::RenderPassEvent::AfterRenderingSkybox;
    std::unique_ptr<FoamOutlinePass> _foamOutlinePass;

    static ZorvFoamOutlineFeature* _instance;
};

}  // namespace framework::render

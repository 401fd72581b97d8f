/*
 * Queues the outline pass and passes objects on to its layers, which live in the feature and not
 * in the pass, so they outlast a pass replaced by another Create. Add and Remove are static and
 * work on the feature constructed last; they do nothing when there is none.
 */
#include "framework/render/ZorvOutlineFeature.h"

#include "engine/render/ScriptableRenderer.h"

namespace framework::render {

ZorvOutlineFeature* ZorvOutlineFeature::_instance = nullptr;

ZorvOutlineFeature::ZorvOutlineFeature(engine::render::ShaderLibrary& shaders)
    : _shaders(shaders) {
    _instance = this;
}

ZorvOutlineFeature::~ZorvOutlineFeature() {
    // When a newer feature has replaced this one, the pointer is no longer this one's to clear.
    if (_instance == this) {
        _instance = nullptr;
    }
}

void ZorvOutlineFeature::Create() {
    SetName("SSO");
    // Adds the layer only if it is missing, so settings made earlier under "Default" are kept.
    if (OutlineLayer::FindLayer(_outlineLayers, "Default") == nullptr) {
        _outlineLayers.emplace_back("Default", OutlineSettings{});
    }
    _outlinePass = std::make_unique<OutlinePass>(*this);
    _outlinePass->SetRenderPassEvent(_renderPassEvent);
    _outlineResources.Initialize(_shaders);
}

void ZorvOutlineFeature::AddRenderPasses(engine::render::ScriptableRenderer& renderer,
                                         const engine::render::CameraData&) {
    // There is no pass until Create has run.
    if (_outlinePass) {
        renderer.EnqueuePass(*_outlinePass);
    }
}

void ZorvOutlineFeature::SetRenderPassEvent(engine::render::RenderPassEvent event) {
    // Stored even without a pass, so that Create can hand it to the one it makes.
    _renderPassEvent = event;
    if (_outlinePass) {
        _outlinePass->SetRenderPassEvent(event);
    }
}

void ZorvOutlineFeature::Add(std::string_view layerName, engine::core::GameObject& object,
                             std::vector<engine::core::Ref<engine::render::Renderer>> renderers) {
    if (_instance != nullptr) {
        OutlineLayer::AddTo(_instance->_outlineLayers, layerName, object, std::move(renderers));
    }
}

void ZorvOutlineFeature::Remove(std::string_view layerName, const engine::core::GameObject& object) {
    if (_instance != nullptr) {
        OutlineLayer::RemoveFrom(_instance->_outlineLayers, layerName, object);
    }
}

}  // namespace framework::render

/*
 * Queues the foam outline pass and passes objects on to the layers it draws. Create prepares the
 * "Default" layer, the pass and the resources; without a pass, AddRenderPasses queues nothing. The
 * static Add and Remove find the layers through a pointer to the feature constructed last and do
 * nothing when it is null.
 */
#include "framework/render/ZorvFoamOutlineFeature.h"

#include "engine/render/ScriptableRenderer.h"

namespace framework::render {

ZorvFoamOutlineFeature* ZorvFoamOutlineFeature::_instance = nullptr;

ZorvFoamOutlineFeature::ZorvFoamOutlineFeature(engine::render::ShaderLibrary& shaders)
    : _shaders(shaders) {
    _instance = this;
}

ZorvFoamOutlineFeature::~ZorvFoamOutlineFeature() {
    // Only the feature that still holds the pointer clears it, so a newer one stays reachable.
    if (_instance == this) {
        _instance = nullptr;
    }
}

void ZorvFoamOutlineFeature::Create() {
    SetName("SSFO");
    // A "Default" layer that is already there keeps its settings and objects, and a second Create
    // adds no duplicate.
    if (FoamOutlineLayer::FindLayer(_outlineLayers, "Default") == nullptr) {
        _outlineLayers.emplace_back("Default", FoamOutlineSettings{});
    }
    _foamOutlinePass = std::make_unique<FoamOutlinePass>(*this);
    // The new pass takes the stored event, which may have been changed before Create.
    _foamOutlinePass->SetRenderPassEvent(_renderPassEvent);
    _foamOutlineResources.Initialize(_shaders);
}

void ZorvFoamOutlineFeature::AddRenderPasses(engine::render::ScriptableRenderer& renderer,
                                             const engine::render::CameraData&) {
    if (_foamOutlinePass) {
        renderer.EnqueuePass(*_foamOutlinePass);
    }
}

void ZorvFoamOutlineFeature::SetRenderPassEvent(engine::render::RenderPassEvent event) {
    _renderPassEvent = event;
    if (_foamOutlinePass) {
        _foamOutlinePass->SetRenderPassEvent(event);
    }
}

void ZorvFoamOutlineFeature::Add(std::string_view layerName, engine::core::GameObject& object,
                                 std::vector<engine::core::Ref<engine::render::Renderer>> renderers) {
    // An object added while there is no feature is not remembered; it has to be added again later.
    if (_instance != nullptr) {
        FoamOutlineLayer::AddTo(_instance->_outlineLayers, layerName, object, std::move(renderers));
    }
}

void ZorvFoamOutlineFeature::Remove(std::string_view layerName,
                                    const engine::core::GameObject& object) {
    if (_instance != nullptr) {
        FoamOutlineLayer::RemoveFrom(_instance->_outlineLayers, layerName, object);
    }
}

}  // namespace framework::render

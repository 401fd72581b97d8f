/*
 * Keeps the lists of shadow casters and lights and queues the one pass that draws them. Create
 * makes that pass and the materials; before it, AddRenderPasses queues nothing. Behaviours reach
 * the lists through a static pointer to the feature constructed last, and a registration made
 * while that pointer is null is dropped, not kept for later. The lists hold plain pointers without
 * owning them, so a behaviour must be removed before it is destroyed.
 */
#include "framework/render/TimeOfDayFeature.h"

#include <algorithm>

#include "engine/render/ScriptableRenderer.h"
#include "framework/render/LightingBehaviour.h"
#include "framework/render/ShadowBehaviour.h"

namespace framework::render {

namespace {

template <class T>
void AddOnce(std::vector<T*>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) == list.end()) {
        list.push_back(&item);
    }
}

template <class T>
void Erase(std::vector<T*>& list, T& item) {
    // An item that is not in the list leaves it unchanged, so removing twice does no harm.
    list.erase(std::remove(list.begin(), list.end(), &item), list.end());
}

}  // namespace

TimeOfDayFeature* TimeOfDayFeature::_instance = nullptr;

TimeOfDayFeature::TimeOfDayFeature(engine::render::ShaderLibrary& shaders) : _shaders(shaders) {
    _instance = this;
}

TimeOfDayFeature::~TimeOfDayFeature() {
    // A newer feature may have taken the pointer over; the end of an older one must not clear it.
    if (_instance == this) {
        _instance = nullptr;
    }
}

void TimeOfDayFeature::Create() {
    SetName("TimeOfDay");
    _timeOfDayPass = std::make_unique<TimeOfDayPass>(*this);
    // Applies an event chosen before the pass existed, which SetRenderPassEvent could only store.
    _timeOfDayPass->SetRenderPassEvent(_renderPassEvent);
    _resources.Initialize(_shaders);
}

void TimeOfDayFeature::AddRenderPasses(engine::render::ScriptableRenderer& renderer,
                                       const engine::render::CameraData&) {
    if (_timeOfDayPass) {
        renderer.EnqueuePass(*_timeOfDayPass);
    }
}

void TimeOfDayFeature::SetRenderPassEvent(engine::render::RenderPassEvent event) {
    _renderPassEvent = event;
    if (_timeOfDayPass) {
        _timeOfDayPass->SetRenderPassEvent(event);
    }
}

void TimeOfDayFeature::Register(RenderBehaviour& behaviour) {
    if (_instance == nullptr) {
        return;
    }
    // A behaviour that is neither a shadow nor a light is ignored.
    if (auto* shadow = dynamic_cast<ShadowBehaviour*>(&behaviour)) {
        AddOnce(_instance->_shadowsRenderers, *shadow);
    } else if (auto* light = dynamic_cast<LightingBehaviour*>(&behaviour)) {
        AddOnce(_instance->_lightingRenderers, *light);
    }
}

void TimeOfDayFeature::Remove(RenderBehaviour& behaviour) {
    if (_instance == nullptr) {
        return;
    }
    if (auto* shadow = dynamic_cast<ShadowBehaviour*>(&behaviour)) {
        Erase(_instance->_shadowsRenderers, *shadow);
    } else if (auto* light = dynamic_cast<LightingBehaviour*>(&behaviour)) {
        Erase(_instance->_lightingRenderers, *light);
    }
}

}  // namespace framework::render

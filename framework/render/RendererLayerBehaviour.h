#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace framework::render {

// A scene component that registers the renderers of its object and its children with a layer
// of a feature while it is enabled. Feature has the static Add(layer, object, renderers) and
// Remove(layer, object) of the outline features.
template <class Feature>
class RendererLayerBehaviour : public engine::core::Behaviour {
public:
    const std::string& LayerName() const { return _layerName; }
    // Moves a registered object to the named layer.
    void SetLayerName(std::string name) {
        if (_isRegistered) {
            Feature::Remove(_layerName, GetGameObject());
            _isRegistered = false;
        }
        _layerName = std::move(name);
        if (IsActiveAndEnabled()) {
            Register();
        }
    }

    template <class V>
    void VisitFields(V& v) {
        v("_layerName", _layerName);
    }

protected:
    void Awake() override {
        // Inactive children count too: they are drawn once they are shown.
        for (engine::render::Renderer* renderer :
             GetGameObject().template GetComponentsInChildren<engine::render::Renderer>(true)) {
            _renderers.emplace_back(renderer);
        }
    }
    void OnEnable() override {
        if (!_isRegistered) {
            Register();
        }
    }
    void OnDisable() override { Unregister(); }
    void OnDestroy() override { Unregister(); }

private:
    void Register() {
        Feature::Add(_layerName, GetGameObject(), _renderers);
        _isRegistered = true;
    }
    void Unregister() {
        if (_isRegistered) {
            Feature::Remove(_layerName, GetGameObject());
            _isRegistered = false;
        }
    }

    std::string _layerName = "Default";
    std::vector<engine::core::Ref<engine::render::Renderer>> _renderers;
    bool _isRegistered = false;
};

}  // namespace framework::render

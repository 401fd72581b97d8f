#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace framework::render {

// The renderers a scene object registered with a layer.
struct RendererCollection {
    std::vector<engine::core::Ref<engine::render::Renderer>> Renderers;
    engine::core::Ref<engine::core::GameObject> _go;
};

// What a feature's pass draws as one: renderers, the settings they are drawn with and the
// profiling sample's name. Valid for the frame that collected it.
template <class TSettings>
struct LayerRenderObject {
    std::span<const engine::core::Ref<engine::render::Renderer>> Renderers;
    const TSettings* Settings = nullptr;
    std::string_view Tag;
};

// A named layer of the outline features: the scene objects registered with it (in the order
// they came) and the one set of settings they are all drawn with, as one silhouette (merged) or
// each on its own.
template <class TSettings>
class RendererLayer {
public:
    using RenderObject = LayerRenderObject<TSettings>;

    RendererLayer() = default;
    RendererLayer(std::string name, TSettings settings)
        : Name(std::move(name)), Settings(std::move(settings)) {}

    // Appends this frame's render objects: none for a disabled layer; one of all renderers of
    // the layer's objects active in the hierarchy when merged; else one per such object.
    void GetRenderObjects(std::vector<RenderObject>& renderObjects) {
        if (!Enabled) {
            return;
        }
        if (MergeLayerObjects) {
            renderObjects.push_back({GetRenderers(), &Settings, Name});
            return;
        }
        for (const RendererCollection& collection : _outlineObjects) {
            if (IsActive(collection)) {
                renderObjects.push_back({collection.Renderers, &Settings, Name});
            }
        }
    }

    // The renderers of the objects active in the hierarchy, gathered for this frame.
    std::span<const engine::core::Ref<engine::render::Renderer>> GetRenderers() {
        _mergedRenderers.clear();
        for (const RendererCollection& collection : _outlineObjects) {
            if (IsActive(collection)) {
                _mergedRenderers.insert(_mergedRenderers.end(), collection.Renderers.begin(),
                                        collection.Renderers.end());
            }
        }
        return _mergedRenderers;
    }

    // Registers an object with its renderers; an object already here stays as it is.
    void Add(engine::core::GameObject& object,
             std::vector<engine::core::Ref<engine::render::Renderer>> renderers) {
        if (!Contains(object)) {
            _outlineObjects.push_back({std::move(renderers), engine::core::Ref<engine::core::GameObject>(&object)});
        }
    }
    bool Contains(const engine::core::GameObject& object) const {
        return Find(object) != _outlineObjects.end();
    }
    // Whether the object was registered here.
    bool Remove(const engine::core::GameObject& object) {
        const auto found = Find(object);
        if (found == _outlineObjects.end()) {
            return false;
        }
        _outlineObjects.erase(found);
        return true;
    }

    // Registers an object with the first layer of that name, creating the layer (with default
    // settings, at the end) when there is none; an object in another layer leaves that one.
    static void AddTo(std::vector<RendererLayer>& layers, std::string_view name,
                      engine::core::GameObject& object,
                      std::vector<engine::core::Ref<engine::render::Renderer>> renderers) {
        for (RendererLayer& layer : layers) {
            if (layer.Remove(object)) {
                break;
            }
        }
        RendererLayer* target = FindLayer(layers, name);
        if (target == nullptr) {
            target = &layers.emplace_back(std::string(name), TSettings{});
        }
        target->Add(object, std::move(renderers));
    }
    // Unregisters an object from the first layer of that name.
    static void RemoveFrom(std::vector<RendererLayer>& layers, std::string_view name,
                           const engine::core::GameObject& object) {
        if (RendererLayer* layer = FindLayer(layers, name)) {
            layer->Remove(object);
        }
    }
    static RendererLayer* FindLayer(std::vector<RendererLayer>& layers, std::string_view name) {
        const auto found = std::find_if(layers.begin(), layers.end(),
                                        [&](const RendererLayer& layer) { return layer.Name == name; });
        return found == layers.end() ? nullptr : &*found;
    }

    // Takes the authored part of another layer (its switches and settings), keeping the objects
    // registered here.
    void Configure(const RendererLayer& authored) {
        Enabled = authored.Enabled;
        MergeLayerObjects = authored.MergeLayerObjects;
        Settings = authored.Settings;
    }

    template <class V>
    void VisitFields(V& v) {
        v("Name", Name);
        v("Enabled", Enabled);
        v("MergeLayerObjects", MergeLayerObjects);
        v("Settings", Settings);
    }

    std::string Name;
    bool Enabled = true;
    bool MergeLayerObjects = true;
    TSettings Settings;

private:
    static bool IsActive(const RendererCollection& collection) {
        const engine::core::GameObject* object = collection._go.Get();
        return object != nullptr && object->ActiveInHierarchy();
    }
    auto Find(const engine::core::GameObject& object) const {
        return std::find_if(_outlineObjects.begin(), _outlineObjects.end(),
                            [&](const RendererCollection& c) { return c._go.Get() == &object; });
    }
    auto Find(const engine::core::GameObject& object) {
        return std::find_if(_outlineObjects.begin(), _outlineObjects.end(),
                            [&](const RendererCollection& c) { return c._go.Get() == &object; });
    }

    std::vector<RendererCollection> _outlineObjects;
    std::vector<engine::core::Ref<engine::render::Renderer>> _mergedRenderers;
};

}  // namespace framework::render

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine::core {

class Recycler;
class Scene;
class Runtime;

// A named object in a scene: a Transform, components, an active flag, a tag and a layer.
// Created through Scene::CreateGameObject (or Runtime for the active scene); owned by its scene.
class GameObject final : public Object {
public:
    ~GameObject() override;

    Transform& GetTransform() const { return *_transform; }
    Scene& GetScene() const { return *_scene; }
    Runtime& GetRuntime() const { return *_runtime; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    // Cascades OnEnable or OnDisable through the hierarchy, parents before children.
    void SetActive(bool active);

    const std::string& GetTag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int GetLayer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    // Creates a component. On an active object its Awake and OnEnable run before this returns.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
        static_assert(!std::is_base_of_v<Transform, T>, "an object has exactly one transform");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *component;
        Attach(std::move(component));
        return result;
    }
    // Attaches a component made elsewhere (the scene reader makes them by type name).
    Component& Attach(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        if (auto* transform = dynamic_cast<T*>(_transform.get())) {
            return transform;
        }
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        if (auto* transform = dynamic_cast<T*>(_transform.get())) {
            out.push_back(transform);
        }
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) {
                out.push_back(found);
            }
        }
    }
    // Depth first, this object first; inactive objects are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) {
            return nullptr;
        }
        if (T* found = GetComponent<T>()) {
            return found;
        }
        for (Transform* child : _transform->Children()) {
            if (T* found = child->GetGameObject().GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) {
            return;
        }
        GetComponents(out);
        for (Transform* child : _transform->Children()) {
            child->GetGameObject().GetComponentsInChildren(out, includeInactive);
        }
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren(out, includeInactive);
        return out;
    }
    // This object first, then up the parents.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (Transform* at = _transform.get(); at != nullptr; at = at->GetParent()) {
            const GameObject& object = at->GetGameObject();
            if (!includeInactive && !object._activeInHierarchy) {
                continue;
            }
            if (T* found = object.GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Set by Destroy; the object goes away at the end of the frame.
    bool IsDestroyPending() const { return _destroyPending; }

    // The pool this object goes back to when it is destroyed (Recycler.h); null for objects
    // that are deleted. Scene unloads and shutdown delete pooled objects too.
    Recycler* GetRecycler() const { return _recycler; }
    void SetRecycler(Recycler* recycler) { _recycler = recycler; }

    // Only a scene makes game objects.
    class ConstructionKey {
        friend class Scene;
        ConstructionKey() = default;
    };
    GameObject(ConstructionKey, Runtime& runtime, Scene& scene, std::string name,
               bool startLifecycle);

private:
    friend class Scene;
    friend class Runtime;
    friend class Transform;
    friend class Behaviour;

    // Recomputes activity for this object and its descendants and refreshes their behaviours.
    void RefreshHierarchy();
    // Lets lifecycle hooks run for this object and its descendants (objects built by a reader
    // get all their fields before any Awake).
    void StartLifecycle();
    void MoveToScene(Scene& scene);
    void RemoveComponent(Component& component);

    Runtime* _runtime;
    Scene* _scene;
    std::unique_ptr<Transform> _transform;
    std::vector<std::unique_ptr<Component>> _components;
    std::string _tag = "Untagged";
    Recycler* _recycler = nullptr;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _lifecycleStarted = false;
    bool _destroyPending = false;
    bool _deleted = false;
};

template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return _gameObject->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine::core

/*
 * Keeps each object's activity in the hierarchy current and passes changes on to its behaviours.
 * SetActive and StartLifecycle both end in RefreshHierarchy, which derives the flag from the
 * parent, refreshes the object's own behaviours and then descends to the children. Objects built
 * with startLifecycle false can be filled first, as Behaviour::Refresh runs no Awake or OnEnable
 * until StartLifecycle has set their flag.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine::core {

GameObject::GameObject(ConstructionKey, Runtime& runtime, Scene& scene, std::string name,
                       bool startLifecycle)
    : Object(std::move(name)),
      _runtime(&runtime),
      _scene(&scene),
      _transform(std::make_unique<Transform>()),
      _lifecycleStarted(startLifecycle) {
    SetInstanceID(runtime.NextInstanceId());
    _transform->_gameObject = this;
    _transform->SetInstanceID(runtime.NextInstanceId());
}

GameObject::~GameObject() = default;

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    Component& result = *component;
    result._gameObject = this;
    result.SetInstanceID(_runtime->NextInstanceId());
    if (result.GetName().empty()) {
        result.SetName(GetName());
    }
    _components.push_back(std::move(component));
    // Comes last because Refresh may run Awake and OnEnable at once, and these may look the
    // component up on its object.
    if (auto* behaviour = dynamic_cast<Behaviour*>(&result)) {
        behaviour->Refresh();
    }
    return result;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) {
        return;
    }
    _activeSelf = active;
    RefreshHierarchy();
}

void GameObject::RefreshHierarchy() {
    const Transform* parent = _transform->GetParent();
    // Uses the parent's stored flag, so a parent must be recomputed before its children.
    const bool parentActive = parent == nullptr || parent->GetGameObject()._activeInHierarchy;
    _activeInHierarchy = _activeSelf && parentActive;
    // Hooks may add or remove components: walk by index over what is there now.
    for (size_t i = 0; i < _components.size(); ++i) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(_components[i].get())) {
            behaviour->Refresh();
        }
    }
    for (size_t i = 0; i < _transform->ChildCount(); ++i) {
        _transform->GetChild(i)->GetGameObject().RefreshHierarchy();
    }
}

void GameObject::StartLifecycle() {
    std::vector<GameObject*> pending{this};
    while (!pending.empty()) {
        GameObject* object = pending.back();
        pending.pop_back();
        // The whole subtree is marked before the first hook runs, so an Awake that switches a
        // descendant on finds it ready for its own hooks.
        object->_lifecycleStarted = true;
        for (Transform* child : object->_transform->Children()) {
            pending.push_back(&child->GetGameObject());
        }
    }
    RefreshHierarchy();
}

void GameObject::MoveToScene(Scene& scene) {
    scene.Adopt(*_scene, *this);
    for (Transform* child : _transform->Children()) {
        child->GetGameObject().MoveToScene(scene);
    }
}

void GameObject::RemoveComponent(Component& component) {
    auto it = std::find_if(_components.begin(), _components.end(),
                           [&](const auto& owned) { return owned.get() == &component; });
    if (it != _components.end()) {
        // Deletes the component, so the caller's reference is dead afterwards; a component not on
        // this object is ignored.
        _components.erase(it);
    }
}

}  // namespace engine::core

#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine::core {

class GameObject;
class Transform;
class Runtime;

// Something attached to a game object. The object owns its components.
class Component : public Object {
public:
    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;
    Runtime& GetRuntime() const;

    // Shortcuts for the same lookups on the owning object.
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Set by Destroy; the component goes away at the end of the frame.
    bool IsDestroyPending() const { return _destroyPending; }

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Runtime;

    GameObject* _gameObject = nullptr;
    bool _destroyPending = false;
};

}  // namespace engine::core

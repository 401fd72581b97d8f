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

    // Its object was made for a pool, before its first life: makes now what each of its lives
    // will need, so that its lives allocate nothing.
    virtual void OnPooled() {}

protected:
    Component() = default;

    // Its object goes back to a pool for another life, after OnDestroy: puts back the state a
    // fresh copy starts with that the lifecycle hooks do not set up again.
    virtual void OnRecycle() {}

private:
    friend class GameObject;
    friend class Runtime;

    GameObject* _gameObject = nullptr;
    bool _destroyPending = false;
};

}  // namespace engine::core

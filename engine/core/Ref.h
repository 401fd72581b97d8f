#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine::core {

// A non-owning reference to a scene object or component (or to an interface one of them
// implements) that reads as null once the target has been destroyed, or once a pool has taken it
// back for another life. It never dangles.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    // From an object that is itself an engine Object.
    template <class U>
    requires std::is_convertible_v<U*, T*> && std::is_base_of_v<Object, U> Ref(U* target)
        : _target(target),
          _anchor(target ? target->GetAnchor() : nullptr),
          _generation(target ? target->GetGeneration() : 0) {}

    // From a pointer to an interface of an object, with the object that owns that interface.
    Ref(T* target, const Object& owner)
        : _target(target),
          _anchor(target ? owner.GetAnchor() : nullptr),
          _generation(target ? owner.GetGeneration() : 0) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : _target(other.Get()),
          _anchor(other.Get() ? other._anchor : nullptr),
          _generation(other._generation) {}

    T* Get() const { return _anchor && _anchor->Holds(_generation) ? _target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // What this reference watches (null when unset); a pool that renews a hierarchy tells the
    // references inside it by this.
    const Object::Anchor* Watched() const { return _anchor.get(); }
    // Takes the target's current life, for a reference inside a hierarchy that a pool hands
    // out again, so that it keeps pointing into the same copy.
    void Follow() {
        if (_anchor) {
            _generation = _anchor->generation;
        }
    }

    void Reset() {
        _target = nullptr;
        _anchor.reset();
        _generation = 0;
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class U>
    friend class Ref;

    T* _target = nullptr;
    std::shared_ptr<Object::Anchor> _anchor;
    uint32_t _generation = 0;
};

}  // namespace engine::core

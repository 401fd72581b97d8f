#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine::core {

// A non-owning reference to a scene object or component (or to an interface one of them
// implements) that reads as null once the target has been destroyed. It never dangles.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    // From an object that is itself an engine Object.
    template <class U>
    requires std::is_convertible_v<U*, T*> && std::is_base_of_v<Object, U> Ref(U* target)
        : _target(target), _anchor(target ? target->GetAnchor() : nullptr) {}

    // From a pointer to an interface of an object, with the object that owns that interface.
    Ref(T* target, const Object& owner)
        : _target(target), _anchor(target ? owner.GetAnchor() : nullptr) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : _target(other.Get()), _anchor(other.Get() ? other._anchor : nullptr) {}

    T* Get() const { return _anchor && _anchor->alive ? _target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    void Reset() {
        _target = nullptr;
        _anchor.reset();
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
};

}  // namespace engine::core

#pragma once

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace engine::tween {

template <class Signature, std::size_t Capacity = 80>
class InlineFunction;

// A move-only callable stored inside the object, never on the heap. Tweens and delayed calls are
// made on spawns and state changes, where std::function would allocate for any lambda that
// holds a Ref; a callable larger than Capacity bytes is a compile error, not a hidden allocation.
template <class R, class... Args, std::size_t Capacity>
class InlineFunction<R(Args...), Capacity> {
public:
    InlineFunction() = default;
    InlineFunction(std::nullptr_t) {}

    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, InlineFunction> &&
             std::is_invocable_r_v<R, std::decay_t<F>&, Args...>)
    InlineFunction(F&& callable) {
        using Stored = std::decay_t<F>;
        static_assert(sizeof(Stored) <= Capacity, "the callable does not fit: capture less");
        static_assert(alignof(Stored) <= alignof(std::max_align_t));
        static_assert(std::is_nothrow_move_constructible_v<Stored>);
        // An empty std::function or a null function pointer stays empty, as with std::function.
        if constexpr (std::is_constructible_v<bool, const Stored&>) {
            if (!static_cast<bool>(callable)) {
                return;
            }
        }
        ::new (static_cast<void*>(_storage)) Stored(std::forward<F>(callable));
        _ops = &OpsOf<Stored>;
    }

    InlineFunction(InlineFunction&& other) noexcept { TakeFrom(other); }
    InlineFunction& operator=(InlineFunction&& other) noexcept {
        if (this != &other) {
            Reset();
            TakeFrom(other);
        }
        return *this;
    }
    InlineFunction(const InlineFunction&) = delete;
    InlineFunction& operator=(const InlineFunction&) = delete;
    ~InlineFunction() { Reset(); }

    explicit operator bool() const { return _ops != nullptr; }

    // Calling an empty one is a programming error, as with std::function.
    R operator()(Args... args) const {
        if (_ops == nullptr) {
            throw std::bad_function_call();
        }
        return _ops->invoke(_storage, std::forward<Args>(args)...);
    }

    void Reset() {
        if (_ops != nullptr) {
            _ops->destroy(_storage);
            _ops = nullptr;
        }
    }

private:
    struct Ops {
        R (*invoke)(void*, Args&&...);
        void (*move)(void* to, void* from);
        void (*destroy)(void*);
    };

    template <class Stored>
    static constexpr Ops OpsOf{
        [](void* self, Args&&... args) -> R {
            return std::invoke(*static_cast<Stored*>(self), std::forward<Args>(args)...);
        },
        [](void* to, void* from) {
            ::new (to) Stored(std::move(*static_cast<Stored*>(from)));
            static_cast<Stored*>(from)->~Stored();
        },
        [](void* self) { static_cast<Stored*>(self)->~Stored(); },
    };

    void TakeFrom(InlineFunction& other) {
        if (other._ops != nullptr) {
            other._ops->move(_storage, other._storage);
            _ops = other._ops;
            other._ops = nullptr;
        }
    }

    // Mutable so a callable with state can run from a const call, as std::function allows.
    alignas(std::max_align_t) mutable std::byte _storage[Capacity];
    const Ops* _ops = nullptr;
};

}  // namespace engine::tween

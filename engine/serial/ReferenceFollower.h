#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/serial/FieldKinds.h"

namespace engine::serial {

// Visits a component's fields and lets each reference into a hierarchy a pool has renewed
// follow its target into the next life, so that a copy handed out again still points into
// itself; references to anything else are left as they are.
class ReferenceFollower {
public:
    explicit ReferenceFollower(const std::vector<const core::Object::Anchor*>& renewed)
        : _renewed(renewed) {}

    template <class T>
    void operator()(std::string_view, T& value) {
        Visit(value);
    }
    template <class T>
    void operator()(std::string_view, T& value, const FieldRange&) {
        Visit(value);
    }

private:
    template <class T>
    void Visit(T& value) {
        if constexpr (IsRefField<T>::value) {
            if (std::find(_renewed.begin(), _renewed.end(), value.Watched()) != _renewed.end()) {
                value.Follow();
            }
        } else if constexpr (IsVectorField<T>::value) {
            using Item = typename T::value_type;
            if constexpr (IsRefField<Item>::value || IsVectorField<Item>::value ||
                          HasFields<Item>) {
                for (Item& item : value) {
                    Visit(item);
                }
            }
        } else if constexpr (HasFields<T>) {
            value.VisitFields(*this);
        }
    }

    const std::vector<const core::Object::Anchor*>& _renewed;
};

}  // namespace engine::serial

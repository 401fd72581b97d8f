#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/serial/FieldRange.h"

namespace engine::serial {

// Types that list their fields for the visitors: `template <class V> void VisitFields(V& v)`.
struct FieldProbe {
    template <class N, class T>
    void operator()(N&&, T&) {}
    template <class N, class T>
    void operator()(N&&, T&, const FieldRange&) {}
};
template <class T>
concept HasFields = requires(T& value, FieldProbe& probe) {
    value.VisitFields(probe);
};

template <class T>
struct IsVectorField : std::false_type {};
template <class T>
struct IsVectorField<std::vector<T>> : std::true_type {};

template <class T>
struct IsRefField : std::false_type {};
template <class T>
struct IsRefField<core::Ref<T>> : std::true_type {};

// An asset reference: a shared, read-only asset from the resource folder.
template <class T>
struct IsAssetField : std::false_type {};
template <class T>
struct IsAssetField<std::shared_ptr<const T>> : std::true_type {};

template <class T>
struct IsGlmVector : std::false_type {};
template <glm::length_t L, glm::qualifier Q>
struct IsGlmVector<glm::vec<L, float, Q>> : std::true_type {};

template <class>
inline constexpr bool UnsupportedField = false;

}  // namespace engine::serial

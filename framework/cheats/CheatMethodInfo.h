/*
 * Wraps a typed member function so that it can be called with a void pointer and a list of
 * CheatValues. Of records the parameters through Describe and stores a lambda that forwards to
 * Call. Call turns each value into its C++ argument with Argument, invokes the method and packs
 * what it returns with Result. The types are fixed when Of is instantiated, so callers need not
 * know them.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "framework/cheats/CheatParameter.h"
#include "framework/cheats/CheatValue.h"
#include "framework/cheats/ParameterInfo.h"
#include "ioc/TypeName.h"

namespace framework::cheats {

// A cheat method as its reference invokes it: its parameters, and a function that calls it on
// an instance with one value per parameter, each already of the parameter's type (an empty
// value passes the parameter type's default, as an absent argument does).
struct CheatMethodInfo {
    using Invoker =
        std::function<CheatValue(void* instance, const std::vector<CheatValue>& arguments)>;

    // One entry per parameter of the method, in its order; the position here is also the index
    // into the invoker's arguments.
    std::vector<ParameterInfo> Parameters;
    // Holds the member pointer but no instance, so the caller supplies the instance with each call
    // and must keep it alive meanwhile.
    Invoker Invoke;

    // The method of class T; parameters name the method's parameters in order (those left out
    // are called "arg" and their position) and give their defaults.
    template <class T, class R, class... A>
    static CheatMethodInfo Of(R (T::*method)(A...), std::vector<CheatParameter> parameters = {});
    // A separate overload is needed because a pointer to a const method is a different type.
    template <class T, class R, class... A>
    static CheatMethodInfo Of(R (T::*method)(A...) const,
                              std::vector<CheatParameter> parameters = {});

    // The C++ value of an argument for a parameter of type A.
    template <class A>
    static std::remove_cvref_t<A> Argument(const CheatValue& value);
    // A method's result as a value.
    template <class R>
    static CheatValue Result(R&& result);

private:
    template <class... A>
    static std::vector<ParameterInfo> Describe(std::vector<CheatParameter> parameters);
    template <class T, class M, class R, class... A, size_t... I>
    static CheatValue Call(void* instance, M method, const std::vector<CheatValue>& arguments,
                           std::index_sequence<I...>);
};

// Picks the stored type to look for by the parameter's type, without converting between kinds: a
// double held for an int parameter gives 0. Conversion has to happen before the invoker runs.
template <class A>
std::remove_cvref_t<A> CheatMethodInfo::Argument(const CheatValue& value) {
    using U = std::remove_cvref_t<A>;
    // bool and char are integral types too, so their branches must come before the integral one.
    if constexpr (std::is_same_v<U, bool>) {
        const bool* found = value.Find<bool>();
        return found != nullptr && *found;
    } else if constexpr (std::is_same_v<U, char>) {
        // A character travels as a string of exactly one character; "ab" or an empty string gives
        // '\0'.
        const std::string* found = value.Find<std::string>();
        return found != nullptr && found->size() == 1 ? (*found)[0] : '\0';
    } else if constexpr (std::is_integral_v<U>) {
        // Either signedness may be stored. The cast makes no range check, so the value must
        // already fit U.
        if (const int64_t* found = value.Find<int64_t>()) {
            return static_cast<U>(*found);
        }
        const uint64_t* found = value.Find<uint64_t>();
        return found != nullptr ? static_cast<U>(*found) : U{};
    } else if constexpr (std::is_floating_point_v<U>) {
        const double* found = value.Find<double>();
        return found != nullptr ? static_cast<U>(*found) : U{};
    } else if constexpr (std::is_same_v<U, std::string>) {
        const std::string* found = value.Find<std::string>();
        return found != nullptr ? *found : std::string();
    } else if constexpr (std::is_same_v<U, CheatCallback>) {
        const CheatCallback* found = value.Find<CheatCallback>();
        return found != nullptr ? *found : CheatCallback();
    } else {
        // Such a parameter gets a default-made object and the value is not looked at.
        static_assert(std::is_default_constructible_v<U>,
                      "cheat method parameters of other types must be default-constructible");
        return U{};
    }
}

// Widens the result to one of the few types a value stores, such as int or short to int64_t and
// float to double. The order of the branches matters, since some types satisfy several of the
// tests.
template <class R>
CheatValue CheatMethodInfo::Result(R&& result) {
    using U = std::remove_cvref_t<R>;
    if constexpr (std::is_same_v<U, CheatValue>) {
        return std::forward<R>(result);
    } else if constexpr (std::is_same_v<U, bool>) {
        // bool counts as an unsigned integral type, so without this branch true would become the
        // number 1.
        return CheatValue(result);
    } else if constexpr (std::is_integral_v<U> && std::is_signed_v<U>) {
        return CheatValue(static_cast<int64_t>(result));
    } else if constexpr (std::is_integral_v<U>) {
        return CheatValue(static_cast<uint64_t>(result));
    } else if constexpr (std::is_floating_point_v<U>) {
        return CheatValue(static_cast<double>(result));
    } else if constexpr (std::is_convertible_v<U, std::string>) {
        // Must precede the sequence branch: a std::string can be iterated and would otherwise
        // become a list of characters.
        return CheatValue(std::string(std::forward<R>(result)));
    } else if constexpr (std::is_same_v<U, CheatMessageData>) {
        return CheatValue(std::forward<R>(result));
    } else {
        // A sequence (an enumerator's values).
        CheatValue::List list;
        // Each item goes through Result again, so a vector of ints becomes a list of int64_t
        // values and nested sequences become nested lists.
        for (auto&& item : result) {
            list.push_back(Result(item));
        }
        return CheatValue(std::move(list));
    }
}

template <class... A>
std::vector<ParameterInfo> CheatMethodInfo::Describe(std::vector<CheatParameter> parameters) {
    // The pack expands to one entry per parameter type, in order; a method without parameters
    // gives an empty vector.
    std::vector<ParameterInfo> described{
        ParameterInfo{{}, ParameterTypeOf<A>(), ioc::TypeName<std::remove_cvref_t<A>>(), {}}...};
    // Runs over the method's parameters, so surplus declarations are ignored. With two parameters
    // and one declaration, the second is named "arg1", as positions count from 0.
    for (size_t i = 0; i < described.size(); ++i) {
        if (i < parameters.size()) {
            described[i].Name = std::move(parameters[i].Name);
            described[i].DefaultValue = std::move(parameters[i].DefaultValue);
        } else {
            described[i].Name = "arg" + std::to_string(i);
        }
    }
    return described;
}

template <class T, class M, class R, class... A, size_t... I>
CheatValue CheatMethodInfo::Call(void* instance, M method, const std::vector<CheatValue>& arguments,
                                 std::index_sequence<I...>) {
    // The cast from void* checks nothing: instance must be non-null and point to a T.
    T& self = *static_cast<T*>(instance);
    // Stands in for arguments missing at the end of the list, so a short list is never read past
    // its end; unused when the method has no parameters.
    [[maybe_unused]] const CheatValue none;
    // A void call cannot be passed to Result, so it gets a branch of its own and answers an empty
    // value.
    if constexpr (std::is_void_v<R>) {
        (self.*method)(Argument<A>(I < arguments.size() ? arguments[I] : none)...);
        return {};
    } else {
        // Arguments are temporaries that live until this statement ends, so a method taking a
        // const reference must not keep it.
        return Result((self.*method)(Argument<A>(I < arguments.size() ? arguments[I] : none)...));
    }
}

template <class T, class R, class... A>
CheatMethodInfo CheatMethodInfo::Of(R (T::*method)(A...), std::vector<CheatParameter> parameters) {
    // Only the member pointer is captured, by value, so the info can be copied freely and outlive
    // this call.
    return CheatMethodInfo{Describe<A...>(std::move(parameters)),
                           [method](void* instance, const std::vector<CheatValue>& arguments) {
                               return Call<T, decltype(method), R, A...>(
                                   instance, method, arguments, std::index_sequence_for<A...>{});
                           }};
}

template <class T, class R, class... A>
CheatMethodInfo CheatMethodInfo::Of(R (T::*method)(A...) const,
                                    std::vector<CheatParameter> parameters) {
    return CheatMethodInfo{Describe<A...>(std::move(parameters)),
                           [method](void* instance, const std::vector<CheatValue>& arguments) {
                               return Call<T, decltype(method), R, A...>(
                                   instance, method, arguments, std::index_sequence_for<A...>{});
                           }};
}

}  // namespace framework::cheats

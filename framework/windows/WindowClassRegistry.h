#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Runtime.h"

namespace framework::windows {

class BaseWindow;

// The window classes that data may name ("Type" in windows.json), each under the name its
// template's component is registered with. Filled once, where the program registers its
// component types.
class WindowClassRegistry final : public engine::core::RuntimeSystem {
public:
    // The runtime's registry, added on first use.
    static WindowClassRegistry& Of(engine::core::Runtime& runtime);

    template <class T>
    void Register(std::string name) {
        static_assert(std::is_base_of_v<BaseWindow, T>, "window classes derive from BaseWindow");
        Add(std::move(name), std::type_index(typeid(T)));
    }

    std::optional<std::type_index> Find(std::string_view name) const;

private:
    // A name or class given twice is a programming error: refused with a log line.
    void Add(std::string name, std::type_index type);

    std::vector<std::pair<std::string, std::type_index>> _classes;
};

}  // namespace framework::windows

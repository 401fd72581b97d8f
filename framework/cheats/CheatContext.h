#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace framework::cheats {

// The context a cheat class belongs to, by key; a class without one belongs to the context
// whose key is absent. Keys compare by value. A context made without a key holds "undefined"
// until its key is set.
struct CheatContext {
    static constexpr std::string_view Undefined = "undefined";

    CheatContext() : Key(std::string(Undefined)) {}
    explicit CheatContext(std::optional<std::string> key) : Key(std::move(key)) {}

    // The key's text, or "null" for an absent key (as log lines show it).
    static std::string KeyText(const std::optional<std::string>& key) {
        return key ? *key : "null";
    }

    friend bool operator==(const CheatContext&, const CheatContext&) = default;
    friend bool operator==(const CheatContext& context, const std::optional<std::string>& key) {
        return context.Key == key;
    }

    std::optional<std::string> Key;
};

// Whether a class with this context (or none) belongs to the context with this key: an absent
// context belongs only to the absent key.
inline bool BelongsTo(const std::optional<CheatContext>& context,
                      const std::optional<std::string>& key) {
    return context ? *context == key : !key.has_value();
}

}  // namespace framework::cheats

// The declaration's own hash times 397, exclusive or the key's hash (0 for an absent key).
template <>
struct std::hash<framework::cheats::CheatContext> {
    size_t operator()(const framework::cheats::CheatContext& context) const {
        const size_t own = std::hash<std::string_view>{}("CheatContext");
        const size_t key = context.Key ? std::hash<std::string>{}(*context.Key) : 0;
        return (own * 397) ^ key;
    }
};

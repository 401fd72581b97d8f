#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace framework::sdk::consent {

// Consent per module identifier, kept in the order the modules were added: the order the
// consent file lists them in, as .NET's dictionaries enumerate them.
class ConsentMap {
public:
    using Entry = std::pair<std::string, bool>;

    ConsentMap() = default;
    ConsentMap(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) {
            Set(entry.first, entry.second);
        }
    }

    // Replaces the module's consent, or adds the module at the end.
    void Set(std::string_view module, bool consent) {
        if (auto* entry = FindEntry(module)) {
            entry->second = consent;
        } else {
            _entries.emplace_back(std::string(module), consent);
        }
    }
    std::optional<bool> Get(std::string_view module) const {
        for (const Entry& entry : _entries) {
            if (entry.first == module) {
                return entry.second;
            }
        }
        return std::nullopt;
    }
    bool Contains(std::string_view module) const { return Get(module).has_value(); }
    void Remove(std::string_view module) {
        std::erase_if(_entries, [&](const Entry& entry) { return entry.first == module; });
    }
    void SetAll(bool consent) {
        for (Entry& entry : _entries) {
            entry.second = consent;
        }
    }

    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    bool operator==(const ConsentMap&) const = default;

private:
    Entry* FindEntry(std::string_view module) {
        const auto found = std::find_if(_entries.begin(), _entries.end(),
                                        [&](const Entry& entry) { return entry.first == module; });
        return found != _entries.end() ? &*found : nullptr;
    }

    std::vector<Entry> _entries;
};

}  // namespace framework::sdk::consent

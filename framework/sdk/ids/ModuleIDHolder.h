#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "framework/sdk/ids/ZorvIDHolder.h"

namespace framework::sdk::ids {

// The identifiers of one category (one outside service), copied from the asset when the
// holder is made.
class ModuleIDHolder {
public:
    // The constructors of the holders copy their values from the asset.
    explicit ModuleIDHolder(const ZorvIDHolder&) {}
    virtual ~ModuleIDHolder() = default;
    ModuleIDHolder(const ModuleIDHolder&) = delete;
    ModuleIDHolder& operator=(const ModuleIDHolder&) = delete;

    // The value stored under the identifier; nothing when it is not stored or empty.
    virtual std::optional<std::string> GetId(std::string_view identifier) const;
    virtual std::string GetModuleIdentifier() const { return moduleIdentifier; }

protected:
    std::string moduleIdentifier;
    std::map<std::string, std::string, std::less<>> values;
};

}  // namespace framework::sdk::ids

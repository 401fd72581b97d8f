#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/api/Listener.h"
#include "framework/api/cheats/CheatClassMap.h"

namespace framework::api::cheats {

// Registers the declared cheat classes of a context, and keeps whether the cheat screen shows
// at start. A context key is absent for classes that belong to no context.
class ICheatService {
public:
    using ContextKey = std::optional<std::string>;

    virtual ~ICheatService() = default;

    virtual ListenerId AddOnShowOnStartChangedListener(Listener<> listener) = 0;
    virtual void RemoveOnShowOnStartChangedListener(ListenerId id) = 0;
    virtual bool ShowOnStart() const = 0;
    virtual void ShowOnStart(bool show) = 0;
    virtual const CheatMethodsMap& CheatsRegister() const = 0;
    virtual const CheatGroupsMap& CheatGroupsRegister() const = 0;
    virtual const std::vector<std::shared_ptr<framework::cheats::CheatGroupReference>>&
    QuickAccessRegister() const = 0;
    // Both answer the classes of this call only.
    virtual CheatGroupsMap RegisterCheats(const ContextKey& contextKey) = 0;
    virtual CheatGroupsMap UnregisterCheats(const ContextKey& contextKey) = 0;
};

}  // namespace framework::api::cheats

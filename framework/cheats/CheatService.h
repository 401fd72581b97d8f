#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/api/cheats/ICheatService.h"
#include "framework/cheats/CheatClassDeclarations.h"
#include "framework/cheats/CheatClassReference.h"
#include "framework/cheats/CheatGroupReference.h"
#include "framework/cheats/CheatMethodReference.h"
#include "ioc/Signal.h"

namespace engine::core {
class Prefs;
}

namespace framework::cheats {

class CheatRegistry;

// Turns the declared cheat classes of a context into registered, invocable cheats: each
// registration makes one instance per class whose context matches, its method references
// (grouped, sorted, with their dependencies resolved and enumerators expanded), and answers
// them for the cheat screen. Keeps whether the screen shows at start, in the preferences.
class CheatService : public api::cheats::ICheatService {
public:
    static constexpr std::string_view DataPrefix = "@cheats_";
    // "@cheats_show_on_start"
    static std::string ShowOnStartKey() { return std::string(DataPrefix) + "show_on_start"; }

    // Both are borrowed and must outlive the service; without preferences ShowOnStart is only
    // kept in memory.
    CheatService(const CheatRegistry& registry, engine::core::Prefs* prefs);

    api::ListenerId AddOnShowOnStartChangedListener(api::Listener<> listener) override;
    void RemoveOnShowOnStartChangedListener(api::ListenerId id) override;
    bool ShowOnStart() const override;
    void ShowOnStart(bool show) override;
    const api::cheats::CheatMethodsMap& CheatsRegister() const override { return _cheatsRegister; }
    const api::cheats::CheatGroupsMap& CheatGroupsRegister() const override {
        return _cheatGroupsRegister;
    }
    const std::vector<std::shared_ptr<CheatGroupReference>>& QuickAccessRegister() const override {
        return _quickAccessRegister;
    }
    api::cheats::CheatGroupsMap RegisterCheats(const ContextKey& contextKey) override;
    api::cheats::CheatGroupsMap UnregisterCheats(const ContextKey& contextKey) override;

    // The reference of a template for one value of an enumerator (link id: the value's
    // number), with its own dependencies made for the same value.
    static std::shared_ptr<CheatMethodReference> BuildEnumerableCheatMethodRef(
        const std::shared_ptr<CheatMethodReference>& cheatTemplate, const CheatValue& value,
        int linkId);

protected:
    // Called once for each class instance right after it is made.
    virtual void ClassInstanceHandler(void* instance, const CheatClassDeclarations& declarations);

private:
    struct Registered;

    Registered Register(const CheatClassDeclarations& declarations);

    const CheatRegistry& _registry;
    engine::core::Prefs* _prefs;
    bool _showOnStart = true;
    ioc::Signal<> _onShowOnStartChanged;
    api::cheats::CheatMethodsMap _cheatsRegister;
    api::cheats::CheatGroupsMap _cheatGroupsRegister;
    std::vector<std::shared_ptr<CheatGroupReference>> _quickAccessRegister;
};

}  // namespace framework::cheats

#pragma once

#include <memory>
#include <vector>

#include "framework/api/cheats/ICheatService.h"
#include "ioc/Signal.h"

namespace framework::api::cheats {

// Registers no cheats: registration warns and answers nothing, the registers stay empty, and
// ShowOnStart is a plain flag. Listeners are kept but never called.
class NullCheatService final : public ICheatService {
public:
    ListenerId AddOnShowOnStartChangedListener(Listener<> listener) override;
    void RemoveOnShowOnStartChangedListener(ListenerId id) override;
    bool ShowOnStart() const override { return _showOnStart; }
    void ShowOnStart(bool show) override { _showOnStart = show; }
    const CheatMethodsMap& CheatsRegister() const override { return _cheatsRegister; }
    const CheatGroupsMap& CheatGroupsRegister() const override { return _cheatGroupsRegister; }
    const std::vector<std::shared_ptr<framework::cheats::CheatGroupReference>>&
    QuickAccessRegister() const override {
        return _quickAccessRegister;
    }
    CheatGroupsMap RegisterCheats(const ContextKey& contextKey) override;
    CheatGroupsMap UnregisterCheats(const ContextKey& contextKey) override;

private:
    ioc::Signal<> _onShowOnStartChanged;
    bool _showOnStart = false;
    CheatMethodsMap _cheatsRegister;
    CheatGroupsMap _cheatGroupsRegister;
    std::vector<std::shared_ptr<framework::cheats::CheatGroupReference>> _quickAccessRegister;
};

}  // namespace framework::api::cheats

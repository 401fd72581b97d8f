#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/api/Listener.h"
#include "framework/api/cheats/ICheatService.h"
#include "framework/cheats/CheatCallback.h"
#include "framework/cheats/CheatClassDeclarations.h"
#include "ioc/Injector.h"

namespace framework::cheats::binding {

// The built-in "Cheat Settings" page: the switch of whether the cheat screen shows at start.
class CheatSettings {
public:
    static constexpr std::string_view _groupId = "@cheat_settings_general";
    static constexpr std::string_view _groupName = "General";

    static CheatClassDeclarations DeclareCheats();

    ~CheatSettings();

    void Inject(ioc::Injector& in) { in(CheatService); }

    void ToggleShowOnStart();
    bool GetShowOnStart() const;
    // Subscribes the callback to the service's show-on-start changes, or takes it back.
    void ShowOnStartHandler(CheatCallback callback, bool subscribe);

    // Weak: the service's registers hold this instance.
    std::weak_ptr<api::cheats::ICheatService> CheatService;

private:
    std::vector<std::pair<CheatCallback, api::ListenerId>> _listeners;
};

}  // namespace framework::cheats::binding

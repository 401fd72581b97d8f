#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Ref.h"
#include "framework/cheats/CheatCallback.h"
#include "framework/cheats/CheatClassDeclarations.h"
#include "framework/cheats/ICheatSettings.h"
#include "ioc/Injector.h"

namespace framework::cheats::binding {

// The built-in "PerfMonitor" page: the switch of the performance monitor's overlay object (the
// settings' PerfMonitorObject), remembered in the preferences. Without the object it is inert.
class PerfMonitorCheats {
public:
    static constexpr std::string_view PrefsKey = "PerfMonitorEnabled";

    static CheatClassDeclarations DeclareCheats();

    void Inject(ioc::Injector& in) {
        in(CheatSettings);
        in(Prefs);
    }
    // Follows the stored switch (on when none is stored yet).
    void PostConstruct();

    void TogglePerfMonitor();
    bool GetPerfMonitorState() const { return _enabled; }
    void ListenPerfMonitorState(CheatCallback action, bool state);

    std::shared_ptr<ICheatSettings> CheatSettings;
    std::shared_ptr<engine::core::Prefs> Prefs;

private:
    bool _enabled = true;
    engine::core::Ref<engine::core::GameObject> _object;
    engine::core::Event<> _onStateChanged;
};

}  // namespace framework::cheats::binding

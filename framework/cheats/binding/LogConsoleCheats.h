#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Ref.h"
#include "framework/cheats/CheatCallback.h"
#include "framework/cheats/CheatClassDeclarations.h"
#include "ioc/IContextRoot.h"
#include "ioc/Injector.h"

namespace framework::cheats::binding {

// The built-in "Tidal Console" page: the switch of the log console's object, the one carrying
// the engine's LogConsole in the loaded scenes, remembered in the preferences. Without a
// console it is inert.
class LogConsoleCheats {
public:
    static constexpr std::string_view PrefsKey = "TidalEnabled";

    static CheatClassDeclarations DeclareCheats();

    void Inject(ioc::Injector& in);
    // Finds the console and follows the stored switch (on when none is stored yet).
    void PostConstruct();

    void ToggleLogConsole();
    bool GetLogConsoleState() const { return _enabled; }
    void ListenLogConsoleState(CheatCallback action, bool state);

    std::shared_ptr<engine::core::Prefs> Prefs;

private:
    // The context's root, through which the loaded scenes are searched.
    std::shared_ptr<ioc::IContextRoot> _root;
    bool _enabled = true;
    engine::core::Ref<engine::core::GameObject> _object;
    engine::core::Event<> _onStateChanged;
};

}  // namespace framework::cheats::binding

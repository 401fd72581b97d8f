/*
 * Declares the log console's switch page and connects it to the console found in the loaded
 * scenes. Injection supplies the preferences and the context root; PostConstruct then needs both
 * to find the console and apply the stored state. After that, toggles go through OverlaySwitch,
 * which changes the flag here, the object, the preference and the listeners together.
 */
#include "framework/cheats/binding/LogConsoleCheats.h"

#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/SceneQueries.h"
#include "engine/debug/LogConsole.h"
#include "framework/cheats/binding/OverlaySwitch.h"
#include "ioc/Context.h"
#include "ioc/SceneContextRoot.h"

namespace framework::cheats::binding {

CheatClassDeclarations LogConsoleCheats::DeclareCheats() {
    auto cheats = CheatClassDeclarations::Of<LogConsoleCheats>("LogConsoleCheats",
                                                               CheatClass("Tidal Console"));
    const CheatGroup group("general", "General");
    // The toggle finds its getter and listener by these ids, so renaming one means changing both
    // places.
    cheats.Method(
        &LogConsoleCheats::ToggleLogConsole,
        {.Method = CheatMethod("ui_toggle", "Enable Tidal Console", CheatMethodTypes::Toggle),
         .Group = group,
         .Dependencies = CheatDependencies{{"tidal_console_get", "tidal_console_listen"}}});
    cheats.Method(&LogConsoleCheats::GetLogConsoleState,
                  {.Method = CheatMethod("tidal_console_get", "", CheatMethodTypes::DataGetter),
                   .Group = group,
                   .HideCheatView = true});
    cheats.Method(&LogConsoleCheats::ListenLogConsoleState,
                  {.Method = CheatMethod("tidal_console_listen", "", CheatMethodTypes::Listener),
                   .Group = group,
                   .HideCheatView = true},
                  {{"action", {}}, {"state", {}}});
    return cheats;
}

void LogConsoleCheats::Inject(ioc::Injector& in) {
    in(Prefs);
    // The root is asked for by key, the same one the cheat root lookup uses.
    in(_root, ioc::ContextViewKey);
}

void LogConsoleCheats::PostConstruct() {
    const auto* root = dynamic_cast<const ioc::SceneContextRoot*>(_root.get());
    const engine::core::GameObject* rootObject = root != nullptr ? root->Object() : nullptr;
    engine::debug::LogConsole* console = nullptr;
    if (rootObject != nullptr) {
        engine::core::Runtime& runtime = rootObject->GetRuntime();
        // The persistent scene comes first, so a console there is taken even if the active scene
        // has one too.
        console = engine::core::FindComponentInScene<engine::debug::LogConsole>(
            runtime.GetPersistentScene(), true);
        if (console == nullptr) {
            console = engine::core::FindComponentInScene<engine::debug::LogConsole>(
                runtime.GetActiveScene(), true);
        }
    }
    // The flag starts as true, so it must be cleared here, or the getter would report a console
    // that is not there as on.
    if (console == nullptr) {
        _enabled = false;
        return;
    }
    _object = &console->GetGameObject();
    // Passes the initial true as the fallback: with nothing stored the console starts shown, with
    // a stored 0 it starts hidden.
    _enabled = OverlaySwitch::Start(console->GetGameObject(), Prefs.get(), std::string(PrefsKey),
                                    _enabled);
}

void LogConsoleCheats::ToggleLogConsole() {
    // With no object nothing happens at all: the flag, the preference and the listeners stay as
    // they are.
    if (engine::core::GameObject* object = _object.Get()) {
        OverlaySwitch::Toggle(*object, Prefs.get(), std::string(PrefsKey), _enabled,
                              _onStateChanged);
    }
}

// Here state means subscribe or unsubscribe, not whether the console is on.
void LogConsoleCheats::ListenLogConsoleState(CheatCallback action, bool state) {
    OverlaySwitch::Listen(_onStateChanged, action, state);
}

}  // namespace framework::cheats::binding

/*
 * Binds the cheat settings and configuration across contexts, then builds the developer menu if
 * the configuration enables it. The menu part binds the service and the boot command first, then
 * finds a place for the screen, builds it and hands it its collaborators. Each failed step ends
 * the work early and leaves the earlier bindings standing, so the service can be bound without a
 * screen.
 */
#include "framework/cheats/binding/CheatPackageInstaller.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/serial/SceneReader.h"
#include "framework/api/cheats/ICheatService.h"
#include "framework/api/cheats/IMainCheatView.h"
#include "framework/cheats/CheatRegistry.h"
#include "framework/cheats/ExtendedCheatService.h"
#include "framework/cheats/binding/CheatConfiguration.h"
#include "framework/cheats/binding/CheatRootLookup.h"
#include "framework/cheats/binding/InitializeCheatsCommand.h"
#include "framework/cheats/views/CheatScreenView.h"
#include "framework/cheats/views/CheatViewBuilder.h"
#include "framework/cheats/views/Cheats.h"
#include "framework/cheats/views/DefaultCheatViewActivator.h"
#include "ioc/InjectionBinder.h"

namespace framework::cheats::binding {

void CheatPackageInstaller::MapInjections() {
    // The binding gets a copy of the authored settings; a later change to the field would not
    // reach those who inject it.
    injectionBinder->Rebind<ICheatSettings>()
        .ToValue(std::make_shared<CheatSettings>(_cheatSettings))
        .CrossContext();
    CheatConfiguration& configuration = CheatConfiguration::Of(GetRuntime());
    injectionBinder->Rebind<CheatConfiguration>().ToValue(configuration).CrossContext();
    // The flag is read once here, so enabling the menu after this point binds nothing.
    if (configuration.MenuEnabled()) {
        BindDeveloperMenu();
    }
}

// Runs after the settings and configuration are bound. The service is bound before the screen
// because the screen takes the service's register and start switch.
void CheatPackageInstaller::BindDeveloperMenu() {
    engine::core::Runtime& runtime = GetRuntime();
    auto service = std::make_shared<ExtendedCheatService>(CheatRegistry::Of(runtime),
                                                          runtime.GetSystem<engine::core::Prefs>());
    service->SetInjectionBinder(*injectionBinder);
    injectionBinder->Rebind<api::cheats::ICheatService>().ToValue(service).CrossContext();
    // The boot list is only known once the configuration is.
    _bootSequenceCommands = {ioc::CommandEntry::Of<InitializeCheatsCommand>()};

    engine::ui::RectTransform* root = FindCheatRoot(GetGameObject().GetScene(), *injectionBinder);
    auto* resources = runtime.GetSystem<engine::core::Resources>();
    auto* reader = runtime.GetSystem<engine::serial::SceneReader>();
    auto* input = runtime.GetSystem<engine::input::InputSystem>();
    // A missing resource, reader or input system ends here too, not only a missing rectangle.
    if (root == nullptr || resources == nullptr || reader == nullptr || input == nullptr) {
        engine::core::Log::Error("Cheats: no UI rectangle to place the cheat screen under");
        return;
    }
    std::unique_ptr<views::CheatViewBuilder> builder;
    // The builder's constructor throws when its configuration is missing; the catch turns that
    // into a log entry, so the install goes on without a screen.
    try {
        builder = std::make_unique<views::CheatViewBuilder>(*resources, *reader);
    } catch (const views::CheatViewConfigMissing& missing) {
        engine::core::Log::Error(missing.what());
        return;
    }
    auto* screen = builder->BuildView<views::CheatScreenView>(*root);
    if (screen == nullptr) {
        return;
    }
    // Either switch alone can keep the screen hidden at start.
    const bool show = service->ShowOnStart() && _cheatSettings.EnableCheats();
    // The screen takes over the builder that made it, so the local pointer must not be used after
    // this call.
    screen->Initialize(service->QuickAccessRegister(),
                       std::make_unique<views::DefaultCheatViewActivator>(input->GetInput()),
                       std::move(builder), show);
    // Bound only once initialized, so whoever gets the view finds it ready.
    injectionBinder->Rebind<api::cheats::IMainCheatView>().ToValue(*screen).CrossContext();
    views::Cheats::SetCheatPanel(screen);
}

}  // namespace framework::cheats::binding

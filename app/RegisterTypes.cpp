/*
 * Fills two separate name tables: the component registry, keyed by short names, and the ioc type
 * names, which are dotted full names. AppRoot, for example, is "AppRoot" in the first and
 * "Core.App.AppRoot" in the second. The framework registers its own types first, and the runtime
 * is passed on to it without being used here.
 */
#include "app/RegisterTypes.h"

#include "app/AppRoot.h"
#include "app/ForceGCCollectCommand.h"
#include "app/InstallerContextView.h"
#include "app/LazyInjectEngine.h"
#include "app/LoadNextSceneCommand.h"
#include "app/LogBootSequenceCommand.h"
#include "app/loading/LoadingScreenMediator.h"
#include "app/loading/LoadingScreenPresetList.h"
#include "app/loading/LoadingScreenView.h"
#include "app/loading/PresetBackgroundImage.h"
#include "app/loading/PresetGameNameText.h"
#include "app/loading/PresetShadowImage.h"
#include "app/loading/PresetText.h"
#include "app/loading/SelectionPresetView.h"
#include "engine/serial/ComponentRegistry.h"
#include "framework/RegisterTypes.h"
#include "ioc/TypeName.h"

namespace app {

void RegisterTypes(engine::core::Runtime& runtime, engine::serial::ComponentRegistry& registry) {
    framework::RegisterTypes(runtime, registry);
    registry.Register<InstallerContextView>("InstallerContextView");
    registry.Register<AppRoot>("AppRoot");
    registry.Register<LazyInjectEngine>("LazyInjectEngine");
    registry.Register<loading::LoadingScreenView>("LoadingScreenView");
    registry.Register<loading::SelectionPresetView>("SelectionPresetView");
    registry.Register<loading::PresetBackgroundImage>("PresetBackgroundImage");
    registry.Register<loading::PresetShadowImage>("PresetShadowImage");
    registry.Register<loading::PresetText>("PresetText");
    registry.Register<loading::PresetGameNameText>("PresetGameNameText");
    // The preset list is plain data and no component, so it goes in through the asset call.
    registry.RegisterAsset<loading::LoadingScreenPresetList>("LoadingScreenPresetList");
    ioc::RegisterTypeName<AppRoot>("Core.App.AppRoot");
    // The logging command prints boot commands through ioc::TypeName and puts the same text in its
    // boot-step trace, so changing one of these strings can change what readers of the log and
    // trace see.
    ioc::RegisterTypeName<LoadNextSceneCommand>("Core.App.LoadNextSceneCommand");
    ioc::RegisterTypeName<LogBootSequenceCommand>("Core.Installers.LogBootSequenceCommand");
    ioc::RegisterTypeName<ForceGCCollectCommand>("Core.Installers.ForceGCCollectCommand");
    ioc::RegisterTypeName<loading::LoadingScreenView>("Core.LoadingScreen.LoadingScreenView");
    // The mediator appears in this table alone, because AppContext binds it to its view in code.
    ioc::RegisterTypeName<loading::LoadingScreenMediator>(
        "Core.LoadingScreen.LoadingScreenMediator");
}

}  // namespace app

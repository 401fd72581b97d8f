#include "app/RegisterTypes.h"

#include "app/AppRoot.h"
#include "app/ForceGCCollectCommand.h"
#include "app/InstallerContextView.h"
#include "app/LazyInjectEngine.h"
#include "app/LoadNextSceneCommand.h"
#include "app/LogBootSequenceCommand.h"
#include "engine/serial/ComponentRegistry.h"
#include "framework/RegisterTypes.h"
#include "ioc/TypeName.h"

namespace app {

void RegisterTypes(engine::core::Runtime& runtime, engine::serial::ComponentRegistry& registry) {
    framework::RegisterTypes(runtime, registry);
    registry.Register<InstallerContextView>("InstallerContextView");
    registry.Register<AppRoot>("AppRoot");
    registry.Register<LazyInjectEngine>("LazyInjectEngine");
    ioc::RegisterTypeName<AppRoot>("Core.App.AppRoot");
    ioc::RegisterTypeName<LoadNextSceneCommand>("Core.App.LoadNextSceneCommand");
    ioc::RegisterTypeName<LogBootSequenceCommand>("Core.Installers.LogBootSequenceCommand");
    ioc::RegisterTypeName<ForceGCCollectCommand>("Core.Installers.ForceGCCollectCommand");
}

}  // namespace app

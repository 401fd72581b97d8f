/*
 * Sets up the first context of a run through hooks that the base class drives. mapBindings binds
 * the mediator and calls the base, which calls back into mapInstallers before it sorts and runs
 * the installers. The fallback and engine services are therefore in the binder by the time an
 * installer maps its dependencies. After that the root object gets the static injection access and
 * is kept across scene loads.
 */
#include "app/AppContext.h"

#include "app/LazyInjectEngine.h"
#include "app/LoadNextSceneCommand.h"
#include "app/loading/LoadingScreenMediator.h"
#include "app/loading/LoadingScreenView.h"
#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StateReport.h"
#include "engine/core/Trace.h"
#include "engine/core/WallClock.h"
#include "framework/api/BindNullServices.h"
#include "framework/save/ISaveService.h"
#include "framework/save/NullSaveService.h"
#include "framework/utilities/UtilitiesPackageInstaller.h"
#include "framework/windows/WindowClassRegistry.h"

namespace app {

namespace {

// Makes an engine service of the runtime injectable in every context.
template <class T>
void BindEngineService(ioc::InjectionBinder& binder, engine::core::Runtime& runtime) {
    // A system the runtime doesn't have is skipped without a log entry, and this call then leaves
    // T unbound.
    if (T* service = runtime.GetSystem<T>()) {
        binder.Bind<T>().ToValue(*service).CrossContext();
    }
}

}  // namespace

std::optional<ioc::CommandEntry> AppContext::PostInstallCommand() const {
    return ioc::CommandEntry::Of<LoadNextSceneCommand>();
}

void AppContext::mapInstallers() {
    ioc::InjectionBinder& binder = GetInjectionBinder();
    if (IsFirstContext()) {
        framework::api::BindNullServices(binder, [](ioc::InjectionBinder& b) {
            b.Bind<framework::save::ISaveService>()
                .To<framework::save::NullSaveService>()
                .ToSingleton()
                .CrossContext();
        });
        if (engine::core::GameObject* root = RootObject()) {
            engine::core::Runtime& runtime = root->GetRuntime();
            BindEngineService<engine::core::Application>(binder, runtime);
            BindEngineService<engine::core::Prefs>(binder, runtime);
            BindEngineService<engine::core::Random>(binder, runtime);
            BindEngineService<engine::core::Trace>(binder, runtime);
            BindEngineService<engine::core::WallClock>(binder, runtime);
            BindEngineService<engine::core::Resources>(binder, runtime);
            BindEngineService<engine::core::SceneManager>(binder, runtime);
            BindEngineService<engine::core::StateReport>(binder, runtime);
            BindEngineService<framework::windows::WindowClassRegistry>(binder, runtime);
        }
    }
    // Installers run in descending priority and those listed on the root get at most the length of
    // their list, so 10000 puts this one ahead of them unless an installer overrides its priority.
    Add<framework::utilities::UtilitiesPackageInstaller>(10000);
}

void AppContext::mapBindings() {
    GetMediationBinder().Bind<loading::LoadingScreenView>().To<loading::LoadingScreenMediator>();
    InstallerContext::mapBindings();
    // The base call has already installed everything by now, so a later context skips just the
    // root setup below.
    if (!IsFirstContext()) {
        engine::core::Log::Error("AppContext must be initialized as first!");
        return;
    }
    engine::core::GameObject* root = RootObject();
    if (root == nullptr) {
        return;
    }
    // The component's OnDestroy clears the static binder pointer, which ties that pointer to the
    // life of the root.
    root->AddComponent<LazyInjectEngine>();
    LazyInjectEngine::SetInjectionBinder(&GetInjectionBinder());
    // The boot ends by loading another scene in place of this one, and the root has to outlast
    // that load.
    root->GetRuntime().DontDestroyOnLoad(*root);
}

}  // namespace app

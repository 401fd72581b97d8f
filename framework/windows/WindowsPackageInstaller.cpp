/*
 * Maps the window system's types into the injection binder and names the command that boots it.
 * Both helpers bind singletons across contexts, so whoever injects a signal or service, in
 * whichever context, shares one instance.
 */
#include "framework/windows/WindowsPackageInstaller.h"

#include "framework/api/windows/IWindowManagerService.h"
#include "framework/api/windows/IWindowService.h"
#include "framework/api/windows/IWindowsModel.h"
#include "framework/api/windows/IWindowsTutorialModel.h"
#include "framework/windows/WindowCacheModel.h"
#include "framework/windows/WindowCacheService.h"
#include "framework/windows/WindowDelayService.h"
#include "framework/windows/WindowManagerService.h"
#include "framework/windows/WindowQueueService.h"
#include "framework/windows/WindowService.h"
#include "framework/windows/WindowSignals.h"
#include "framework/windows/WindowsInitializeCommand.h"
#include "framework/windows/WindowsModel.h"
#include "framework/windows/WindowsTutorialModel.h"
#include "ioc/InjectionBinder.h"

namespace framework::windows {

namespace {

// A signal is bound to its own class. It has to be a singleton: a listener on one instance would
// not hear a dispatch on another.
template <class T>
void BindSignal(ioc::InjectionBinder& binder) {
    binder.Bind<T>().ToSingleton().CrossContext();
}

// Rebind replaces a binding the contract may already have, which is how the do-nothing services
// give way. The template keyword is required because the type of the expression before it depends
// on TContract.
template <class TContract, class TImpl>
void BindService(ioc::InjectionBinder& binder) {
    binder.Rebind<TContract>().template To<TImpl>().ToSingleton().CrossContext();
}

}  // namespace

WindowsPackageInstaller::WindowsPackageInstaller() {
    // The command injects signals and services that MapInjections binds, so those bindings must
    // exist before it runs.
    _bootSequenceCommands = {ioc::CommandEntry::Of<WindowsInitializeCommand>()};
}

void WindowsPackageInstaller::MapInjections() {
    ioc::InjectionBinder& binder = *injectionBinder;
    BindSignal<OpenWindowSignal>(binder);
    BindSignal<OpenMultipleWindowsSignal>(binder);
    BindSignal<CloseWindowSignal>(binder);
    BindSignal<CloseMultipleWindowsSignal>(binder);
    BindSignal<HandleOpenWindowBeforeInitSignal>(binder);
    BindSignal<HandleOpenWindowSignal>(binder);
    BindSignal<HandleCloseWindowSignal>(binder);
    BindSignal<WindowServiceInitializedSignal>(binder);
    BindSignal<BackPressedSignal>(binder);
    BindService<api::windows::IWindowService, WindowService>(binder);
    BindService<IWindowQueueService, WindowQueueService>(binder);
    BindService<api::windows::IWindowManagerService, WindowManagerService>(binder);
    BindService<IWindowCacheService, WindowCacheService>(binder);
    BindService<IWindowDelayService, WindowDelayService>(binder);
    BindService<api::windows::IWindowsModel, WindowsModel>(binder);
    BindService<IWindowCacheModel, WindowCacheModel>(binder);
    BindService<api::windows::IWindowsTutorialModel, WindowsTutorialModel>(binder);
}

}  // namespace framework::windows

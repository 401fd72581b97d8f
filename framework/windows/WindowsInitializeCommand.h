#pragma once

#include <memory>

#include "engine/core/StateReport.h"
#include "framework/api/windows/IWindowService.h"
#include "framework/api/windows/IWindowsModel.h"
#include "framework/windows/IWindowCacheModel.h"
#include "framework/windows/IWindowCacheService.h"
#include "framework/windows/WindowSignals.h"
#include "ioc/Command.h"
#include "ioc/Context.h"
#include "ioc/IContextRoot.h"
#include "ioc/Injector.h"

namespace framework::windows {

// The windows package's boot step: reads the preload list, subscribes the window service to its
// signals, loads the window templates and lets the window managers register.
class WindowsInitializeCommand final : public ioc::Command {
public:
    void Inject(ioc::Injector& in) {
        in(_signal);
        in(_windowService);
        in(_windowCacheService);
        in(_windowCacheModel);
        in(_windowsModel);
        in(_closeWindowSignal);
        in(_backPressedSignal);
        in(_stateReport);
        in(_root, ioc::ContextViewKey);
    }

    void Execute() override;

private:
    // Esc handling on the context's root object, and the "windows" section of the state report.
    void AddDesktopSupport();

    std::shared_ptr<WindowServiceInitializedSignal> _signal;
    std::shared_ptr<api::windows::IWindowService> _windowService;
    std::shared_ptr<IWindowCacheService> _windowCacheService;
    std::shared_ptr<IWindowCacheModel> _windowCacheModel;
    std::shared_ptr<api::windows::IWindowsModel> _windowsModel;
    std::shared_ptr<CloseWindowSignal> _closeWindowSignal;
    std::shared_ptr<BackPressedSignal> _backPressedSignal;
    std::shared_ptr<engine::core::StateReport> _stateReport;
    std::shared_ptr<ioc::IContextRoot> _root;
};

}  // namespace framework::windows

#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Trace.h"
#include "framework/api/windows/IWindowManagerService.h"
#include "framework/api/windows/IWindowService.h"
#include "framework/api/windows/IWindowsModel.h"
#include "framework/api/windows/IWindowsTutorialModel.h"
#include "framework/windows/IWindowCacheService.h"
#include "framework/windows/IWindowDelayService.h"
#include "framework/windows/IWindowQueueService.h"
#include "framework/windows/WindowSignals.h"
#include "ioc/Injector.h"

namespace framework::windows {

// Opens and closes windows on the window signals: finds or makes the window, hands it to its
// layer's manager, shows it and records it as open; closing goes by layer. One open at a time:
// requests that arrive meanwhile wait in the delay list.
class WindowService final : public api::windows::IWindowService {
public:
    ~WindowService() override;
    void Inject(ioc::Injector& in);
    void Initialize() override;

private:
    void Open(OpenWindowRequestPtr request);
    void OpenMultiple(std::vector<OpenWindowRequestPtr> requests);
    void Close(WindowLayers layer);
    void CloseMultiple(std::vector<WindowLayers> layers);
    void CloseAll();
    void CloseLayer(WindowLayers layer);
    void InitializeWindow(WindowRef window, const OpenWindowRequestPtr& request);
    void OnShowCompleted(const WindowRef& window, const OpenWindowRequestPtr& request);
    void OnHideCompleted(const WindowRef& window, WindowLayers layer,
                         const OpenWindowRequestPtr& next);
    void Emit(std::string_view event, const IBaseWindow& window, WindowLayers layer);
    // Gives up the open in progress when its window or its manager is destroyed before the show
    // completed, so that later requests are not deferred for good.
    void WatchOpening(const WindowRef& window, const WindowManagerRef& manager);
    void StopWatchingOpening();
    void OnOpeningGone(const std::string& warning);
    // An open window destroyed without its close completing (its manager went while it was
    // hiding, or it was destroyed while shown) is closed in the books, so that its layer and the
    // blacklist it may hold do not stay taken for good.
    void OnOpenWindowGone(const WindowRef& window, WindowLayers layer);
    void StopWatchingOpenWindow(const WindowRef& window);

    bool _isWindowOpening = false;
    bool _isBlackListEnabled = false;
    // The service's listeners on each open window: its start of a hide and its destruction.
    struct OpenWindowListeners {
        WindowRef window;
        engine::core::ListenerId hide;
        engine::core::ListenerId destroy;
    };
    std::vector<OpenWindowListeners> _openWindowListeners;
    // The window and manager of the open in progress, with the service's listeners on their
    // destruction.
    WindowRef _openingWindow;
    WindowManagerRef _openingManager;
    engine::core::ListenerId _openingWindowGone = engine::core::ListenerId::None;
    engine::core::ListenerId _openingManagerGone = engine::core::ListenerId::None;

    std::shared_ptr<OpenWindowSignal> _openWindowSignal;
    std::shared_ptr<OpenMultipleWindowsSignal> _openMultipleWindowsSignal;
    std::shared_ptr<CloseWindowSignal> _closeWindowSignal;
    std::shared_ptr<CloseMultipleWindowsSignal> _closeMultipleWindowsSignal;
    std::shared_ptr<HandleOpenWindowBeforeInitSignal> _handleOpenWindowBeforeInitSignal;
    std::shared_ptr<HandleOpenWindowSignal> _handleOpenWindowSignal;
    std::shared_ptr<HandleCloseWindowSignal> _handleCloseWindowSignal;
    std::shared_ptr<IWindowQueueService> _windowQueueService;
    std::shared_ptr<api::windows::IWindowManagerService> _windowManagerService;
    std::shared_ptr<IWindowCacheService> _windowCacheService;
    std::shared_ptr<IWindowDelayService> _windowDelayService;
    std::shared_ptr<api::windows::IWindowsModel> _windowsModel;
    std::shared_ptr<api::windows::IWindowsTutorialModel> _windowsTutorialModel;
    // Optional: runs without a trace file have none bound.
    std::shared_ptr<engine::core::Trace> _trace;
};

}  // namespace framework::windows

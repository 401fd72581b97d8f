/*
 * Carries a window from request to shown and from shown to closed. Open checks the request,
 * InitializeWindow prepares the window and starts the show, and OnShowCompleted records it as
 * open; CloseLayer starts the hide, and OnHideCompleted records the close and lets the next
 * request follow. _isWindowOpening stays set from Open until the show completes, and requests
 * arriving meanwhile go to the delay service. A path that gives up an open must clear the flag, or
 * later requests would be deferred without end; listeners on destruction cover the case where the
 * show cannot complete.
 */
#include "framework/windows/WindowService.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/windows/IOptionWindow.h"
#include "framework/windows/WindowClassName.h"
#include "ioc/TypeName.h"

namespace framework::windows {

namespace {

std::string Name() {
    return ioc::ShortTypeName<WindowService>();
}

}  // namespace

WindowService::~WindowService() {
    // The listeners of an open in progress capture this and must not be called after the service
    // is gone.
    StopWatchingOpening();
}

void WindowService::Inject(ioc::Injector& in) {
    in(_openWindowSignal);
    in(_openMultipleWindowsSignal);
    in(_closeWindowSignal);
    in(_closeMultipleWindowsSignal);
    in(_handleOpenWindowBeforeInitSignal);
    in(_handleOpenWindowSignal);
    in(_handleCloseWindowSignal);
    in(_windowQueueService);
    in(_windowManagerService);
    in(_windowCacheService);
    in(_windowDelayService);
    in(_windowsModel);
    in(_windowsTutorialModel);
    in(_trace);
}

// Inject must have run before, since the signals and the model are used here at once.
void WindowService::Initialize() {
    _openWindowSignal->AddListener(this, &WindowService::Open);
    _openMultipleWindowsSignal->AddListener(this, &WindowService::OpenMultiple);
    _closeWindowSignal->AddListener(this, &WindowService::Close);
    _closeMultipleWindowsSignal->AddListener(this, &WindowService::CloseMultiple);
    engine::core::Log::Info("WindowService initialized");
    _windowsModel->Initialize();
}

void WindowService::Open(OpenWindowRequestPtr request) {
    if (_isWindowOpening) {
        // The request is put off unchecked, even a null one; the checks below run when it is
        // dispatched again.
        _windowDelayService->AddDelayedWindows({request});
        return;
    }
    _isWindowOpening = true;
    if (request == nullptr || !request->Type) {
        engine::core::Log::Warning("Window options is empty. " + Name());
        _isWindowOpening = false;
        return;
    }
    if (_windowsTutorialModel->IsWindowsBlocked() &&
        _windowsTutorialModel->IsBlocked(*request->Type)) {
        _isWindowOpening = false;
        engine::core::Log::Warning("Tutorial is enabled and window is currently blocked, window " +
                                   ioc::TypeName(*request->Type) + ". " + Name());
        return;
    }
    // Set while a window whose request has IsBlacklistEnabled is open. Requests are then refused,
    // not queued, whatever their layer.
    if (_isBlackListEnabled) {
        engine::core::Log::Warning("Blacklist is enabled. " + Name());
        _isWindowOpening = false;
        return;
    }
    WindowRef window;
    // What comes back may be a cached instance or a template that InitializeWindow still has to
    // instantiate.
    if (!_windowCacheService->TryGetWindow(*request->Type, window)) {
        _isWindowOpening = false;
        return;
    }
    const WindowLayers layer = window->WindowLayer();
    if (!_windowsModel->IsWindowUnique(layer, request)) {
        engine::core::Log::Warning("Window is opened. " + Name());
        _isWindowOpening = false;
        return;
    }
    if (_windowQueueService->CheckQueueType(request, layer)) {
        // The flag stays set on this path; InitializeWindow clears it on failure, otherwise
        // OnShowCompleted or OnOpeningGone does.
        InitializeWindow(window, request);
        return;
    }
    // Cleared before the check, or the request dispatched by it would go straight back to the
    // delay list.
    _isWindowOpening = false;
    _windowDelayService->CheckDelayedWindows();
}

void WindowService::InitializeWindow(WindowRef window, const OpenWindowRequestPtr& request) {
    WindowManagerRef manager;
    if (!_windowManagerService->TryGetWindowManager(window->WindowLayer(), manager)) {
        _isWindowOpening = false;
        return;
    }
    // A window outside the cache serves only as the source of a new instance, which is then cached
    // for later openings.
    if (!_windowCacheService->IsCacheContains(window)) {
        window = _windowCacheService->InstantiateWindow(window, manager->Container());
        if (!window) {
            _isWindowOpening = false;
            return;
        }
        _windowCacheService->AddWindowToCache(window);
    }
    if (auto* optionWindow = dynamic_cast<IOptionWindow*>(window.Get())) {
        // Handed over on each opening, because a reused instance would otherwise keep the options
        // of an earlier one.
        optionWindow->SetOptions(request->WindowOptions);
    }
    window->SetOpenOptions(request);
    _handleOpenWindowBeforeInitSignal->Dispatch(window);
    // Must come before ShowWindow: if the show completes inside that call, OnShowCompleted has to
    // find these listeners to remove them.
    WatchOpening(window, manager);
    window->EnableWindow();
    // The callback holds its own copies of window and request, as it may run after this method has
    // returned.
    manager->ShowWindow(
        window, [this, window, request] { OnShowCompleted(window, request); },
        request->IsShadingEnabled);
}

void WindowService::OnShowCompleted(const WindowRef& window, const OpenWindowRequestPtr& request) {
    // From here on the listeners added below answer for the window's destruction, not those of the
    // opening.
    StopWatchingOpening();
    const WindowLayers layer = window->WindowLayer();
    _windowsModel->RegisterWindowOpen(window, layer);
    // A request that came from the queue has stayed in it until now.
    _windowQueueService->RemoveOptionsFromQueue(request, layer);
    // The ids are kept so that StopWatchingOpenWindow can remove exactly this pair; a cached
    // window would otherwise gather another pair with each opening.
    _openWindowListeners.push_back(
        {window, window->StartHideEvent().Add([this](WindowLayers hidden) { Close(hidden); }),
         window->DestroyEvent().Add([this, window, layer] { OnOpenWindowGone(window, layer); })});
    Emit("window-opened", *window, layer);
    _handleOpenWindowSignal->Dispatch(window);
    // Set before the deferred requests are let through: with A and B delayed and A asking for the
    // blacklist, B is refused when its turn comes.
    if (window->OpenOptions() != nullptr && window->OpenOptions()->IsBlacklistEnabled) {
        _isBlackListEnabled = true;
    }
    _isWindowOpening = false;
    window->SetWindowInitialized(true);
    _windowDelayService->CheckDelayedWindows();
}

void WindowService::OpenMultiple(std::vector<OpenWindowRequestPtr> requests) {
    // With no open in progress and nothing waiting, [A, B] dispatches A now, and B follows once A
    // is shown.
    _windowDelayService->AddDelayedWindows(requests);
    _windowDelayService->CheckDelayedWindows();
}

void WindowService::Close(WindowLayers layer) {
    if (layer == WindowLayers::All) {
        CloseAll();
    } else if (layer == WindowLayers::None) {
        engine::core::Log::Warning("Can't close None window layer. " + Name());
    } else {
        CloseLayer(layer);
    }
}

void WindowService::CloseMultiple(std::vector<WindowLayers> layers) {
    // All anywhere in the list covers the other layers, so they are not closed a second time one
    // by one.
    if (std::find(layers.begin(), layers.end(), WindowLayers::All) != layers.end()) {
        CloseAll();
        return;
    }
    for (WindowLayers layer : layers) {
        Close(layer);
    }
}

void WindowService::CloseAll() {
    for (WindowLayers layer : _windowsModel->GetWindowRegisterKeys()) {
        CloseLayer(layer);
    }
}

void WindowService::CloseLayer(WindowLayers layer) {
    WindowRef window = _windowsModel->GetOpenWindows(layer);
    if (!window) {
        engine::core::Log::Warning("Window is null. " + Name());
        return;
    }
    WindowManagerRef manager;
    if (!_windowManagerService->TryGetWindowManager(layer, manager)) {
        return;
    }
    // Chosen before the hide starts, because the manager needs the next window's animation. The
    // same request goes on to OnHideCompleted, so the animation and the window that follows belong
    // together.
    OpenWindowRequestPtr next = _windowQueueService->GetWindowFromQueue(layer);
    const AnimationOptions nextAnimation =
        next != nullptr ? next->AnimationOptions : AnimationOptions::None;
    manager->HideWindow(window, nextAnimation,
                        [this, window, layer, next] { OnHideCompleted(window, layer, next); });
}

void WindowService::OnHideCompleted(const WindowRef& window, WindowLayers layer,
                                    const OpenWindowRequestPtr& next) {
    if (window) {
        window->DisableWindow();
        // Done before the close is recorded, so a later destruction of the window does not record
        // it again.
        StopWatchingOpenWindow(window);
    }
    _windowsModel->RegisterWindowClosed(window, layer);
    if (window) {
        Emit("window-closed", *window, layer);
    }
    _handleCloseWindowSignal->Dispatch(window);
    // Lifted before the queue check, or the follow-up dispatched there would be refused by the
    // blacklist of the window just closed.
    if (window && window->OpenOptions() != nullptr && window->OpenOptions()->IsBlacklistEnabled) {
        _isBlackListEnabled = false;
    }
    // Comes last, once the layer is recorded as closed; Open would otherwise meet a busy layer and
    // apply the follow-up's QueueOptions.
    _windowQueueService->CheckWindowQueue(layer, next);
}

void WindowService::WatchOpening(const WindowRef& window, const WindowManagerRef& manager) {
    // Captured as text, so the warnings can name the window without reading it during destruction.
    const std::string name = WindowClassName(*window);
    _openingWindow = window;
    _openingManager = manager;
    _openingWindowGone = window->DestroyEvent().Add([this, name] {
        OnOpeningGone("Window " + name + " was destroyed while it was opening. " + Name());
    });
    _openingManagerGone = manager->DestroyEvent().Add([this, name] {
        OnOpeningGone("The manager of window " + name + " was destroyed while it was opening. " +
                      Name());
    });
}

// With nothing being watched both references test false and only the reset is left, so the
// destructor can call this at any time.
void WindowService::StopWatchingOpening() {
    if (_openingWindow) {
        _openingWindow->DestroyEvent().Remove(_openingWindowGone);
    }
    if (_openingManager) {
        _openingManager->DestroyEvent().Remove(_openingManagerGone);
    }
    _openingWindow.Reset();
    _openingManager.Reset();
    _openingWindowGone = _openingManagerGone = engine::core::ListenerId::None;
}

void WindowService::OnOpeningGone(const std::string& warning) {
    // Takes off both listeners, so if the window and its manager go one after the other, the lost
    // open is reported once.
    StopWatchingOpening();
    engine::core::Log::Warning(warning);
    // The delay list is not advanced here: objects being destroyed still read as alive, so a
    // deferred request could be handed to them. The next request opens as usual, and its show
    // completion lets the deferred ones follow.
    _isWindowOpening = false;
}

void WindowService::OnOpenWindowGone(const WindowRef& window, WindowLayers layer) {
    engine::core::Log::Warning("Window " + WindowClassName(*window) +
                               " was destroyed before it closed. " + Name());
    StopWatchingOpenWindow(window);
    // Does the bookkeeping of OnHideCompleted only: the close is recorded and traced, but
    // _handleCloseWindowSignal is not dispatched.
    _windowsModel->RegisterWindowClosed(window, layer);
    Emit("window-closed", *window, layer);
    if (window->OpenOptions() != nullptr && window->OpenOptions()->IsBlacklistEnabled) {
        _isBlackListEnabled = false;
    }
    // The queue is not advanced here, for the reason given at OnOpeningGone.
}

void WindowService::StopWatchingOpenWindow(const WindowRef& window) {
    for (auto it = _openWindowListeners.begin(); it != _openWindowListeners.end(); ++it) {
        if (it->window == window) {
            window->StartHideEvent().Remove(it->hide);
            window->DestroyEvent().Remove(it->destroy);
            // The erase invalidates the iterator, so the search has to end here.
            _openWindowListeners.erase(it);
            return;
        }
    }
}

void WindowService::Emit(std::string_view event, const IBaseWindow& window, WindowLayers layer) {
    if (_trace != nullptr) {
        _trace->Emit(event,
                     {{"window", WindowClassName(window)}, {"layer", WindowLayerName(layer)}});
    }
}

}  // namespace framework::windows

#pragma once

#include <vector>

#include "framework/windows/IWindowManager.h"
#include "framework/windows/OpenWindowRequest.h"
#include "framework/windows/WindowLayers.h"
#include "ioc/Signal.h"

namespace framework::windows {

// The window system's signals. Game code uses the first four; the window service dispatches the
// three Handle signals as windows go through their opening and closing.
class OpenWindowSignal : public ioc::Signal<OpenWindowRequestPtr> {};
class OpenMultipleWindowsSignal : public ioc::Signal<std::vector<OpenWindowRequestPtr>> {};
class CloseWindowSignal : public ioc::Signal<WindowLayers> {};
class CloseMultipleWindowsSignal : public ioc::Signal<std::vector<WindowLayers>> {};
// After the window got its options and request, before it is enabled.
class HandleOpenWindowBeforeInitSignal : public ioc::Signal<WindowRef> {};
// After the show animation completed and the window was registered as open.
class HandleOpenWindowSignal : public ioc::Signal<WindowRef> {};
// After the hide animation completed and the window was registered as closed.
class HandleCloseWindowSignal : public ioc::Signal<WindowRef> {};
// The window service is initialised and the templates are loaded: managers may register.
class WindowServiceInitializedSignal : public ioc::Signal<> {};
// Esc or the back button was pressed while no window was open to close it: what that does
// (a pause or settings window, say) is the game's.
class BackPressedSignal : public ioc::Signal<> {};

}  // namespace framework::windows

#pragma once

namespace framework::windows {
// The window package's own vocabulary, which the window contracts only pass around: the layers
// (authored with the game), windows, their managers and the requests that open them.
enum class WindowLayers : int;
class IBaseWindow;
class IWindowManager;
class OpenWindowRequest;
}  // namespace framework::windows

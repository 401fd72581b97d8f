/*
 * Every method here logs a warning and returns the emptiest value its type allows. Registering a
 * window stores nothing, so the queries give the same answers before and after it.
 */
#include "framework/api/windows/NullWindowsModel.h"

#include "framework/api/NullDebug.h"

namespace framework::api::windows {

namespace {

void Warn() {
    api::NullDebug::LogWarning<NullWindowsModel>();
}

}  // namespace

void NullWindowsModel::Initialize() {
    Warn();
}

std::vector<IWindowsModel::WindowLayers> NullWindowsModel::GetWindowRegisterKeys() {
    Warn();
    return {};
}

bool NullWindowsModel::IsWindowOpened(std::type_index /*type*/) {
    Warn();
    return false;
}

// The map has no entries, not one false entry per requested type, so callers must look a type up
// with find rather than assume that its key exists.
std::map<std::type_index, bool> NullWindowsModel::IsWindowOpened(
    const std::vector<std::type_index>& /*types*/) {
    Warn();
    return {};
}

bool NullWindowsModel::TryGetOpenWindows(WindowLayers /*layer*/, WindowRef& window) {
    Warn();
    // Drops any window the caller's reference held from before.
    window.Reset();
    return false;
}

IWindowsModel::WindowRef NullWindowsModel::GetOpenWindows(WindowLayers /*layer*/) {
    Warn();
    return {};
}

std::optional<std::map<IWindowsModel::WindowLayers, IWindowsModel::WindowRef>>
NullWindowsModel::GetOpenWindows(const std::vector<WindowLayers>& /*layers*/) {
    Warn();
    // The map is spelled out because a bare {} would make an empty optional. This way the optional
    // holds a value, and callers can dereference it and loop over zero layers.
    return std::map<WindowLayers, WindowRef>{};
}

int NullWindowsModel::GetOpenWindowsCount(WindowLayers /*layer*/) {
    Warn();
    return 0;
}

std::map<IWindowsModel::WindowLayers, int> NullWindowsModel::GetOpenWindowsCount(
    const std::vector<WindowLayers>& /*layers*/) {
    Warn();
    return {};
}

bool NullWindowsModel::IsWindowUnique(
    WindowLayers /*layer*/,
    const std::shared_ptr<framework::windows::OpenWindowRequest>& /*request*/) {
    Warn();
    // False regardless of the request, even though no window is registered that could clash with
    // it.
    return false;
}

void NullWindowsModel::RegisterWindowOpen(WindowRef /*window*/, WindowLayers /*layer*/) {
    Warn();
}

void NullWindowsModel::RegisterWindowClosed(WindowRef /*window*/, WindowLayers /*layer*/) {
    Warn();
}

}  // namespace framework::api::windows

/*
 * Lets window code run against a register that has no state. The three query names with two
 * overloads answer either for one type or layer or for a list, and the list forms return
 * containers without entries.
 */
#pragma once

#include "framework/api/windows/IWindowsModel.h"

namespace framework::api::windows {

// A register that records nothing: every operation but IsInitialized warns, and the answers
// are empty (no window open, none unique).
class NullWindowsModel final : public IWindowsModel {
public:
    // Stays false even after Initialize, so code that waits for it to turn true doesn't get past
    // that point. It is answered inline without a warning, which makes polling it cheap.
    bool IsInitialized() const override { return false; }
    void Initialize() override;
    std::vector<WindowLayers> GetWindowRegisterKeys() override;
    bool IsWindowOpened(std::type_index type) override;
    std::map<std::type_index, bool> IsWindowOpened(
        const std::vector<std::type_index>& types) override;
    bool TryGetOpenWindows(WindowLayers layer, WindowRef& window) override;
    WindowRef GetOpenWindows(WindowLayers layer) override;
    std::optional<std::map<WindowLayers, WindowRef>> GetOpenWindows(
        const std::vector<WindowLayers>& layers) override;
    int GetOpenWindowsCount(WindowLayers layer) override;
    std::map<WindowLayers, int> GetOpenWindowsCount(
        const std::vector<WindowLayers>& layers) override;
    bool IsWindowUnique(
        WindowLayers layer,
        const std::shared_ptr<framework::windows::OpenWindowRequest>& request) override;
    void RegisterWindowOpen(WindowRef window, WindowLayers layer) override;
    void RegisterWindowClosed(WindowRef window, WindowLayers layer) override;
};

}  // namespace framework::api::windows

#pragma once

#include "framework/windows/BaseOptionsWindow.h"
#include "framework/windows/BaseWindow.h"
#include "framework/windows/BaseWindowManager.h"

namespace framework::windows::test {

// The windows and managers of the test scene: two layers, three window classes.
class PopupOptions : public WindowOptions {
public:
    int facility = 0;
};

class OtherOptions : public WindowOptions {};

class TestPopupWindow final : public BaseOptionsWindow<PopupOptions> {
public:
    WindowLayers WindowLayer() const override { return WindowLayers::UpgradeFacilitiesPopup; }
    const std::shared_ptr<PopupOptions>& Current() const { return TOptions; }
};

class TestOtherPopupWindow final : public BaseWindow {
public:
    WindowLayers WindowLayer() const override { return WindowLayers::UpgradeFacilitiesPopup; }
};

class TestCounterWindow final : public BaseWindow {
public:
    WindowLayers WindowLayer() const override { return WindowLayers::MoneyCounter; }
};

class TestPopupManager final : public BaseWindowManager {
public:
    WindowLayers WindowLayer() const override { return WindowLayers::UpgradeFacilitiesPopup; }
};

class TestCounterManager final : public BaseWindowManager {
public:
    WindowLayers WindowLayer() const override { return WindowLayers::MoneyCounter; }
};

}  // namespace framework::windows::test

#pragma once

#include "framework/windows/BaseOptionsWindow.h"
#include "framework/windows/BaseWindow.h"
#include "framework/windows/BaseWindowManager.h"

namespace framework::windows::test {

// The layers of the test scene, which the fixture names as a game names its own: two with a
// manager, and one without.
struct TestLayers {
    static constexpr WindowLayers Popup{2};
    static constexpr WindowLayers Counter{3};
    static constexpr WindowLayers Unmanaged{4};
};

// The windows and managers of the test scene: two layers, three window classes.
class PopupOptions : public WindowOptions {
public:
    int facility = 0;
};

class OtherOptions : public WindowOptions {};

class TestPopupWindow final : public BaseOptionsWindow<PopupOptions> {
public:
    WindowLayers WindowLayer() const override { return TestLayers::Popup; }
    const std::shared_ptr<PopupOptions>& Current() const { return TOptions; }
};

class TestOtherPopupWindow final : public BaseWindow {
public:
    WindowLayers WindowLayer() const override { return TestLayers::Popup; }
};

class TestCounterWindow final : public BaseWindow {
public:
    WindowLayers WindowLayer() const override { return TestLayers::Counter; }
};

class TestPopupManager final : public BaseWindowManager {
public:
    WindowLayers WindowLayer() const override { return TestLayers::Popup; }
};

class TestCounterManager final : public BaseWindowManager {
public:
    WindowLayers WindowLayer() const override { return TestLayers::Counter; }
};

}  // namespace framework::windows::test

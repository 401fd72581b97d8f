#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "framework/api/windows/IWindowsModel.h"
#include "framework/windows/WindowSignals.h"

namespace framework::windows {

// The desktop convention, and the phone's back button: Esc (or back) closes the open window of
// the highest layer whose window is closable, through CloseWindowSignal like any other close;
// with no such window it dispatches BackPressedSignal.
class CloseWindowOnEscape final : public engine::core::Behaviour {
public:
    void SetServices(std::shared_ptr<api::windows::IWindowsModel> windowsModel,
                     std::shared_ptr<CloseWindowSignal> closeWindowSignal,
                     std::shared_ptr<BackPressedSignal> backPressedSignal);

protected:
    void Update() override;

private:
    std::shared_ptr<api::windows::IWindowsModel> _windowsModel;
    std::shared_ptr<CloseWindowSignal> _closeWindowSignal;
    std::shared_ptr<BackPressedSignal> _backPressedSignal;
};

}  // namespace framework::windows

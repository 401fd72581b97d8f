#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "framework/api/windows/IWindowsModel.h"
#include "framework/windows/WindowSignals.h"

namespace framework::windows {

// The desktop convention: Esc closes the open window of the highest layer whose window is
// closable, through CloseWindowSignal like any other close.
class CloseWindowOnEscape final : public engine::core::Behaviour {
public:
    void SetServices(std::shared_ptr<api::windows::IWindowsModel> windowsModel,
                     std::shared_ptr<CloseWindowSignal> closeWindowSignal);

protected:
    void Update() override;

private:
    std::shared_ptr<api::windows::IWindowsModel> _windowsModel;
    std::shared_ptr<CloseWindowSignal> _closeWindowSignal;
};

}  // namespace framework::windows

#include "game/context/InitializeWindowCommand.h"

#include "engine/core/Log.h"
#include "framework/windows/OpenWindowRequest.h"
#include "game/windows/MoneyCounterUIOptions.h"
#include "game/windows/MoneyCounterUIView.h"

namespace game::context {

void InitializeWindowCommand::Execute() {
    if (OpenWindowSignal == nullptr) {
        engine::core::Log::Warning(
            "InitializeWindowCommand: no window system to open the money "
            "counter with");
        return;
    }
    auto request = framework::windows::OpenWindowRequest::For<windows::MoneyCounterUIView>();
    request->WindowOptions = std::make_shared<windows::MoneyCounterUIOptions>();
    OpenWindowSignal->Dispatch(request);
}

}  // namespace game::context

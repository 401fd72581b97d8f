#include "game/economy/InitializeWindowCommand.h"

#include "engine/core/Log.h"
#include "framework/windows/OpenWindowRequest.h"
#include "game/economy/MoneyCounterUIOptions.h"
#include "game/economy/MoneyCounterUIView.h"

namespace game::economy {

void InitializeWindowCommand::Execute() {
    if (OpenWindowSignal == nullptr) {
        engine::core::Log::Warning(
            "InitializeWindowCommand: no window system to open the money "
            "counter with");
        return;
    }
    auto request = framework::windows::OpenWindowRequest::For<MoneyCounterUIView>();
    request->WindowOptions = std::make_shared<MoneyCounterUIOptions>();
    OpenWindowSignal->Dispatch(request);
}

}  // namespace game::economy

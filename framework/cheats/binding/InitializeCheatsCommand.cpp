#include "framework/cheats/binding/InitializeCheatsCommand.h"

namespace framework::cheats::binding {

void InitializeCheatsCommand::Execute() {
    if (Configuration == nullptr || !Configuration->MenuEnabled() || Service == nullptr ||
        CheatView == nullptr) {
        return;
    }
    CheatView->DisplayCheats(Service->RegisterCheats(std::nullopt));
}

}  // namespace framework::cheats::binding

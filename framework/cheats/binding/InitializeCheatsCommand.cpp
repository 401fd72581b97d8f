/*
 * Registers the context-free cheat classes and passes the result straight to the view, if the menu
 * is enabled.
 */
#include "framework/cheats/binding/InitializeCheatsCommand.h"

namespace framework::cheats::binding {

void InitializeCheatsCommand::Execute() {
    if (!Configuration->MenuEnabled()) {
        return;
    }
    CheatView->DisplayCheats(Service->RegisterCheats(std::nullopt));
}

}  // namespace framework::cheats::binding

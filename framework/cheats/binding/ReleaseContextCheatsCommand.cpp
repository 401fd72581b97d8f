/*
 * Unregisters the signalled context's cheats, then has the view hide whatever the service
 * returned.
 */
#include "framework/cheats/binding/ReleaseContextCheatsCommand.h"

namespace framework::cheats::binding {

void ReleaseContextCheatsCommand::Execute() {
    CheatView->HideCheats(Service->UnregisterCheats(std::get<0>(Payload())));
}

}  // namespace framework::cheats::binding

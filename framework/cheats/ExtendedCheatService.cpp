/*
 * Passes each new instance to its class's declared Inject function, and leaves it untouched if
 * that or the binder is missing.
 */
#include "framework/cheats/ExtendedCheatService.h"

namespace framework::cheats {

void ExtendedCheatService::ClassInstanceHandler(void* instance,
                                                const CheatClassDeclarations& declarations) {
    if (_injectionBinder != nullptr && declarations.Inject) {
        declarations.Inject(*_injectionBinder, instance);
    }
}

}  // namespace framework::cheats

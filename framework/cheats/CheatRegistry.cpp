/*
 * Finds the runtime's cheat registry or, when there is none yet, creates one and hands its
 * ownership over.
 */
#include "framework/cheats/CheatRegistry.h"

#include <memory>

namespace framework::cheats {

CheatRegistry& CheatRegistry::Of(engine::core::Runtime& runtime) {
    if (CheatRegistry* registry = runtime.GetSystem<CheatRegistry>()) {
        return *registry;
    }
    return runtime.AddSystem(std::make_unique<CheatRegistry>());
}

}  // namespace framework::cheats

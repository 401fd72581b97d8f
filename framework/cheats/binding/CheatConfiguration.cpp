/*
 * Finds the configuration among the runtime's systems and adds it on a miss, so later callers
 * share one instance and its menu flag.
 */
#include "framework/cheats/binding/CheatConfiguration.h"

#include <memory>

namespace framework::cheats::binding {

CheatConfiguration& CheatConfiguration::Of(engine::core::Runtime& runtime) {
    if (CheatConfiguration* configuration = runtime.GetSystem<CheatConfiguration>()) {
        return *configuration;
    }
    return runtime.AddSystem(std::make_unique<CheatConfiguration>());
}

}  // namespace framework::cheats::binding

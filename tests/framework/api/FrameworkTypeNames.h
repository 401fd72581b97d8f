#pragma once

#include "engine/core/Runtime.h"
#include "engine/serial/ComponentRegistry.h"
#include "framework/RegisterTypes.h"

namespace framework::api::test {

// Registers the framework's full type names the way every runtime of the program does (the
// names are global; the runtime and registry are thrown away).
inline void RegisterFrameworkTypeNames() {
    engine::core::Runtime runtime;
    engine::serial::ComponentRegistry registry;
    framework::RegisterTypes(runtime, registry);
}

}  // namespace framework::api::test

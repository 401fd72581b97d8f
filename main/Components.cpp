#include "main/Components.h"

#include "app/InstallerContextView.h"
#include "engine/serial/ComponentRegistry.h"

namespace depot {

void RegisterComponents(engine::serial::ComponentRegistry& registry) {
    registry.Register<app::InstallerContextView>("InstallerContextView");
}

}  // namespace depot

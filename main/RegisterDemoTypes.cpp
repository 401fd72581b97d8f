/*
 * Enters the demo types in two registries under the names that data uses for them. Components go
 * into the registry passed in, while window classes go into the one belonging to the runtime.
 */
#include "main/RegisterDemoTypes.h"

#include "engine/serial/ComponentRegistry.h"
#include "framework/windows/WindowClassRegistry.h"
#include "main/UiDemo.h"
#include "main/demo/DemoCounterManager.h"
#include "main/demo/DemoCounterWindow.h"
#include "main/demo/DemoOtherPopupWindow.h"
#include "main/demo/DemoPatrol.h"
#include "main/demo/DemoPopupManager.h"
#include "main/demo/DemoPopupWindow.h"
#include "main/demo/DemoTriggerLight.h"
#include "main/demo/DemoWindowBox.h"

namespace depot {

void RegisterDemoTypes(engine::core::Runtime& runtime,
                       engine::serial::ComponentRegistry& registry) {
    registry.Register<demo::DemoPatrol>("DemoPatrol");
    registry.Register<demo::DemoTriggerLight>("DemoTriggerLight");
    registry.Register<demo::DemoWindowBox>("DemoWindowBox");
    registry.Register<demo::DemoPopupManager>("DemoPopupManager");
    registry.Register<demo::DemoCounterManager>("DemoCounterManager");
    // The three window types are registered here as components and again below as window classes.
    // DemoWindowBox looks its window up by name in the second registry, so a window missing there
    // cannot be opened from a box.
    registry.Register<demo::DemoPopupWindow>("DemoPopupWindow");
    registry.Register<demo::DemoOtherPopupWindow>("DemoOtherPopupWindow");
    registry.Register<demo::DemoCounterWindow>("DemoCounterWindow");
    registry.Register<UiDemo>("UiDemo");
    auto& windowClasses = framework::windows::WindowClassRegistry::Of(runtime);
    windowClasses.Register<demo::DemoPopupWindow>("DemoPopupWindow");
    windowClasses.Register<demo::DemoOtherPopupWindow>("DemoOtherPopupWindow");
    windowClasses.Register<demo::DemoCounterWindow>("DemoCounterWindow");
}

}  // namespace depot

/*
 * Splits the start of the application in two: Awake applies the device settings and creates the
 * context with manual launch, and Start launches it.
 */
#include "app/AppRoot.h"

#include "app/AppContext.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "ioc/SceneContextRoot.h"

namespace app {

void AppRoot::Awake() {
    if (auto* application = GetRuntime().GetSystem<engine::core::Application>()) {
        application->SetNeverSleep(true);
        application->SetTargetFrameRate(60);
    }
    SetContext(
        ioc::Context::Create<AppContext>(ioc::ContextStartup::ManualLaunch,
                                         std::make_unique<ioc::SceneContextRoot>(GetGameObject())));
}

// Launching here rather than in Awake keeps creation and boot apart; without a context nothing
// happens.
void AppRoot::Start() {
    if (ioc::Context* context = GetContext()) {
        context->Launch();
    }
}

}  // namespace app

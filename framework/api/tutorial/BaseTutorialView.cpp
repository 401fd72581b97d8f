/*
 * Fills in a tutorial view's injected service when it starts, provided a context is found for its
 * object.
 */
#include "framework/api/tutorial/BaseTutorialView.h"

#include "ioc/ContextView.h"

namespace framework::api::tutorial {

void BaseTutorialView::Start() {
    View::Start();
    if (std::shared_ptr<ioc::Context> context = ioc::ContextView::ContextFor(GetGameObject())) {
        context->GetInjectionBinder().InjectInto(*this);
    }
}

}  // namespace framework::api::tutorial

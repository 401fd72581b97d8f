/*
 * Turns a click into a request on the window signal. Start must have injected OpenWindowSignal,
 * and the name in _window must be known to the runtime's WindowClassRegistry; otherwise OnClick
 * logs a warning and opens nothing.
 */
#include "main/demo/DemoWindowBox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "framework/windows/OpenWindowRequest.h"
#include "framework/windows/WindowClassRegistry.h"
#include "ioc/Context.h"
#include "ioc/ContextView.h"

namespace depot::demo {

void DemoWindowBox::Start() {
    // With no context for this object the injection is skipped, so the signal stays null and
    // OnClick takes its warning path.
    if (std::shared_ptr<ioc::Context> context = ioc::ContextView::ContextFor(GetGameObject())) {
        context->GetInjectionBinder().InjectInto(*this);
    }
}

void DemoWindowBox::OnClick() {
    const auto* classes = GetRuntime().GetSystem<framework::windows::WindowClassRegistry>();
    const auto type = classes != nullptr ? classes->Find(_window) : std::nullopt;
    if (!type || OpenWindowSignal == nullptr) {
        engine::core::Log::Warning("Box " + GetGameObject().GetName() + " cannot open window " +
                                   _window);
        return;
    }
    auto request = std::make_shared<framework::windows::OpenWindowRequest>();
    request->Type = *type;
    OpenWindowSignal->Dispatch(request);
}

}  // namespace depot::demo

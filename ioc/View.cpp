/*
 * Ties a view's life to its context: Start finds the context and registers, and OnDestroy
 * unregisters through the weak pointer kept from Start.
 */
#include "ioc/View.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "ioc/ContextView.h"

namespace ioc {

void View::Start() {
    if (IsRegistered()) {
        return;
    }
    std::shared_ptr<Context> context = ContextView::ContextFor(GetGameObject());
    if (!context) {
        engine::core::Log::Warning("View on '" + GetGameObject().GetName() +
                                   "' found no context to register with");
        return;
    }
    // Set before AddView, so code run by that call already sees IsRegistered as true.
    _context = context;
    context->AddView(*this);
}

void View::OnPooled() {
    if (std::shared_ptr<Context> context = ContextView::ContextFor(GetGameObject())) {
        context->ReserveMediators(*this);
    }
}

void View::OnDestroy() {
    // The lock fails when the context went first; then there is nothing to remove from.
    if (std::shared_ptr<Context> context = _context.lock()) {
        context->RemoveView(*this);
    }
    _context.reset();
}

}  // namespace ioc

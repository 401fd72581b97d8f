/*
 * Relays the view's drag events as signals: OnRegister subscribes PlaneOn and PlaneOff, and
 * OnRemove drops the same two handlers. A signal that is not set is skipped, so the drag works
 * without it.
 */
#include "game/agents/AgentDragAndDropMediator.h"

namespace game::agents {

void AgentDragAndDropMediator::OnRegister() {
    View->OnDraging().Add(this, &AgentDragAndDropMediator::PlaneOn);
    View->OffDraging().Add(this, &AgentDragAndDropMediator::PlaneOff);
}

void AgentDragAndDropMediator::OnRemove() {
    View->OnDraging().Remove(this, &AgentDragAndDropMediator::PlaneOn);
    View->OffDraging().Remove(this, &AgentDragAndDropMediator::PlaneOff);
}

void AgentDragAndDropMediator::PlaneOn() {
    if (onSignal) {
        onSignal->Dispatch();
    }
}

void AgentDragAndDropMediator::PlaneOff() {
    if (offSignal) {
        offSignal->Dispatch();
    }
}

}  // namespace game::agents

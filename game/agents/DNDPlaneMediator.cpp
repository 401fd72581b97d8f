/*
 * Connects the two signals to the plane's active state. OnRegister and OnRemove must name the same
 * signal and method pairs, or a listener would stay behind after removal.
 */
#include "game/agents/DNDPlaneMediator.h"

namespace game::agents {

void DNDPlaneMediator::OnRegister() {
    if (onSignal) {
        onSignal->AddListener(this, &DNDPlaneMediator::Show);
    }
    if (offSignal) {
        offSignal->AddListener(this, &DNDPlaneMediator::Hide);
    }
}

void DNDPlaneMediator::OnRemove() {
    if (onSignal) {
        onSignal->RemoveListener(this, &DNDPlaneMediator::Show);
    }
    if (offSignal) {
        offSignal->RemoveListener(this, &DNDPlaneMediator::Hide);
    }
}

void DNDPlaneMediator::SetShown(bool shown) {
    // A view with no plane assigned ignores both signals.
    if (View->plane) {
        View->plane->SetActive(shown);
    }
}

}  // namespace game::agents

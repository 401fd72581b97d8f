/*
 * The colour is read when the passenger sits down, so one assigned after registration is the one
 * announced.
 */
#include "game/depot/PassengerMediator.h"

namespace game::depot {

void PassengerMediator::OnRegister() {
    _onSit = View->OnSitInBus.Add([this] {
        if (addPassengerToBusSignal) {
            addPassengerToBusSignal->Dispatch(View->color);
        }
    });
}

void PassengerMediator::OnRemove() {
    View->OnSitInBus.Remove(_onSit);
}

}  // namespace game::depot

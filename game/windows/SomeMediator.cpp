/*
 * Turns each firing of one signal into a dispatch of another, from registration until removal.
 */
#include "game/windows/SomeMediator.h"

#include "framework/windows/OpenWindowRequest.h"
#include "game/windows/BusBuyPopupOptions.h"
#include "game/windows/BusBuyPopupView.h"

namespace game::windows {

void SomeMediator::OnRegister() {
    GrowAllPlantsSignal->AddListener(this, &SomeMediator::OpenBusPopup);
}

void SomeMediator::OnRemove() {
    // The signal lives across contexts and outlasts this mediator.
    GrowAllPlantsSignal->RemoveListener(this, &SomeMediator::OpenBusPopup);
}

// Each firing builds its own request with default options, so no data carries over from an earlier
// opening.
void SomeMediator::OpenBusPopup() {
    auto request = framework::windows::OpenWindowRequest::For<BusBuyPopupView>();
    request->WindowOptions = std::make_shared<BusBuyPopupOptions>();
    OpenWindowSignal->Dispatch(request);
}

}  // namespace game::windows

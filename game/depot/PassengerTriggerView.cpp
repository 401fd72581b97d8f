#include "game/depot/PassengerTriggerView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "game/depot/PassengerView.h"

namespace game::depot {

void PassengerTriggerView::OnTriggerEnter(engine::physics::Collider& other) {
    engine::core::GameObject& object = other.GetGameObject();
    if (!object.CompareTag("Character") || object.IsDestroyPending()) {
        return;
    }
    if (justDestroy) {
        GetRuntime().Destroy(object);
        return;
    }
    auto* passenger = object.GetComponent<PassengerView>();
    if (passenger == nullptr) {
        engine::core::Log::Warning("PassengerTriggerView on '" + GetGameObject().GetName() +
                                   "': '" + object.GetName() +
                                   "' is tagged Character but has no PassengerView");
        return;
    }
    // A bus's driver figure rides along, and a passenger nobody called (one who got out, or one
    // whose bus closed its door before they reached it) walks through: neither boards.
    if (!passenger->isDriver && passenger->calledToBus) {
        passenger->SitInBus();
    }
}

}  // namespace game::depot

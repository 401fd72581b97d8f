#pragma once

#include "engine/core/Behaviour.h"
#include "engine/physics/ITriggerListener.h"

namespace game::depot {

// A trigger volume for passengers (colliders tagged "Character"): a removal volume at an away
// point takes the passenger out of the scene; a boarding volume at a bus seats a passenger its
// queue has called to the bus.
class PassengerTriggerView final : public engine::core::Behaviour,
                                   public engine::physics::ITriggerListener {
public:
    bool justDestroy = false;

    void OnTriggerEnter(engine::physics::Collider& other) override;

    template <class V>
    void VisitFields(V& v) {
        v("justDestroy", justDestroy);
    }
};

}  // namespace game::depot

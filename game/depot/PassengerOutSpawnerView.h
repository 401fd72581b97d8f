#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/serial/FieldRange.h"
#include "engine/serial/Template.h"
#include "game/depot/BusView.h"
#include "ioc/View.h"

namespace game::depot {

// The unload point: lets the passengers of the bus being unloaded out one by one and sends each
// to a random away point.
class PassengerOutSpawnerView final : public ioc::View {
public:
    engine::core::Ref<engine::core::Transform> passengerParent;
    engine::core::Ref<engine::core::Transform> spawnPoint;
    std::vector<engine::core::Ref<engine::core::Transform>> awayPoints;
    float spawnDelay = 1.0f;
    std::shared_ptr<const engine::serial::Template> passengerTemplate;
    // Copies of the template made at load and reused, as many as are ever out at once.
    int pooledPassengers = 0;

    // The bus being unloaded; unset when none.
    engine::core::Ref<BusView> currentBus;

    // Every frame; the mediator does the unloading here.
    engine::core::Event<> OnUpdate;

    template <class V>
    void VisitFields(V& v) {
        v("passengerParent", passengerParent);
        v("spawnPoint", spawnPoint);
        v("awayPoints", awayPoints);
        v("spawnDelay", spawnDelay, engine::serial::FieldRange::Between(0, 3600));
        v("passengerTemplate", passengerTemplate);
        v("pooledPassengers", pooledPassengers, engine::serial::FieldRange::Between(0, 1000));
    }

protected:
    void Update() override { OnUpdate.Invoke(); }
};

}  // namespace game::depot

#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/serial/FieldRange.h"
#include "engine/serial/Template.h"
#include "game/depot/PassengerView.h"
#include "game/facilities/FacilityModule.h"
#include "ioc/View.h"

namespace game::depot {

// The passenger queue at one coloured stop: spawns passengers of its colour into a line on
// authored places and sends the head of the line to a bus of its colour that asks.
class PassengerManagerView final : public ioc::View {
public:
    engine::core::Ref<engine::core::Transform> spawnPoint;
    engine::core::Ref<engine::core::Transform> toBusPoint;
    engine::core::Ref<engine::core::Transform> charactersParent;
    std::shared_ptr<const engine::serial::Template> passengerTemplate;
    // Copies of the template made at load and reused, as many as are ever out at once.
    int pooledPassengers = 0;
    int maxPassengersCount = 0;
    float spawnDelay = 1.0f;
    facilities::FacilityModule color = facilities::FacilityModule::NoModule;
    std::shared_ptr<const engine::render::Material> charMat;
    // Waiting places, head first.
    std::vector<engine::core::Ref<engine::core::Transform>> queuePoints;
    std::vector<std::shared_ptr<const engine::render::Mesh>> passengersMeshes;

    // The line, head first.
    int currentPassengersCount = 0;
    std::vector<engine::core::Ref<PassengerView>> passengers;

    // Every frame; the mediator does the queue's work here.
    engine::core::Event<> OnUpdate;

    template <class V>
    void VisitFields(V& v) {
        v("spawnPoint", spawnPoint);
        v("toBusPoint", toBusPoint);
        v("charactersParent", charactersParent);
        v("passengerTemplate", passengerTemplate);
        v("pooledPassengers", pooledPassengers, engine::serial::FieldRange::Between(0, 1000));
        v("maxPassengersCount", maxPassengersCount);
        v("spawnDelay", spawnDelay, engine::serial::FieldRange::Between(0, 3600));
        v("color", color);
        v("charMat", charMat);
        v("queuePoints", queuePoints);
        v("passengersMeshes", passengersMeshes);
    }

protected:
    void Update() override { OnUpdate.Invoke(); }
};

}  // namespace game::depot

#pragma once

#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/serial/FieldRange.h"
#include "framework/api/sound/ISoundOperationsService.h"
#include "game/depot/PartOfPath.h"
#include "game/depot/PassengerManagerView.h"
#include "game/depot/PathView.h"
#include "game/facilities/FacilityModule.h"
#include "ioc/View.h"

namespace game::depot {

class PathControllerView;

// A bus of the depot: drives itself along the path the route controller gave it, runs its
// stopwatch, derives its full and empty flags from its passengers, and calls the controller in
// every frame in which it stands at its target.
class BusView final : public ioc::View {
public:
    // Authored.
    engine::core::Ref<PathControllerView> pathController;
    float speed = 1.0f;
    facilities::FacilityModule busColor = facilities::FacilityModule::NoModule;
    engine::math::Vector3 additionalRotate{0.0f};
    int maxPassengersCount = 1;
    engine::core::Ref<engine::anim::Animator> busAnimator;
    engine::core::Ref<engine::core::GameObject> roof;
    engine::core::Ref<engine::core::GameObject> crystal;
    std::shared_ptr<const engine::render::Material> charMaterial;
    std::vector<std::shared_ptr<const engine::render::Mesh>> passengerMeshes;
    std::vector<engine::core::Ref<engine::core::GameObject>> facilitiesTriggers;
    // The passenger queue at the bus's stop. While it is switched off (its stop not bought) the
    // bus takes nobody there: it opens no door and leaves as a full bus does. Unset: the bus
    // boards from whichever queue of its colour answers.
    engine::core::Ref<PassengerManagerView> stopQueue;

    // State; the passenger count starts at its authored value.
    engine::core::Ref<PathView> currentPath;
    float targetPointOfPath = 0.0f;
    float currentPointOfPath = 0.0f;
    PartOfPath currentPart = PartOfPath::AtStart;
    bool inPoint = false;
    bool onPath = false;
    bool isFull = false;
    bool isEmpty = false;
    bool ticking = false;
    float time = 0.0f;
    int currentPassengersCount = 0;
    bool isClicked = false;

    // The controller opens the door at the stop, closes it there, and 0.8 s after the door opens
    // at the unload point.
    engine::core::Event<> OnBusOnStop;
    engine::core::Event<> OnBusOnStopClosed;
    engine::core::Event<> OnBusOnOutStop;

    // Shows or hides the facility triggers and the bus's crystal.
    void EnableAllTriggers(bool state);
    // Stops and clears the stopwatch.
    void ResetStopwatch();
    // Whether passengers can board at the bus's stop: its queue is unset or running.
    bool HasQueueAtStop() const;

    template <class V>
    void VisitFields(V& v) {
        v("pathController", pathController);
        v("speed", speed, engine::serial::FieldRange::Above(0, 100));
        v("busColor", busColor);
        v("additionalRotate", additionalRotate);
        v("maxPassengersCount", maxPassengersCount);
        v("currentPassengersCount", currentPassengersCount);
        v("busAnimator", busAnimator);
        v("roof", roof);
        v("crystal", crystal);
        v("charMaterial", charMaterial);
        v("passengerMeshes", passengerMeshes);
        v("facilitiesTriggers", facilitiesTriggers);
        v("stopQueue", stopQueue);
    }

protected:
    void Start() override;
    void Update() override;

private:
    // Places the bus on its path at its distance, turned to the path's heading.
    void MoveBus();
    // Traces the bus's step and path when they changed since they were last traced, so every
    // change (by the route controller, its delayed calls or its start-up) is traced once.
    void ReportStep();
    // The engine's hum follows the bus while it drives and fades when it stands.
    void SoundEngine(bool driving);

    PartOfPath _reportedPart = PartOfPath::AtStart;
    const PathView* _reportedPath = nullptr;
    std::shared_ptr<framework::api::sound::ISoundOperationsService> _sounds;
    bool _driving = false;
};

}  // namespace game::depot

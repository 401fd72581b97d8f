#pragma once

#include <cstdint>

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Renderer.h"
#include "game/facilities/FacilityModule.h"
#include "ioc/View.h"

namespace game::depot {

// A walking figure of the depot (and a bus's driver): walks on the navigation mesh to its
// destination point, turns to that point's rotation once there, and boards a bus.
class PassengerView final : public ioc::View {
public:
    engine::core::Ref<engine::nav::NavMeshAgent> navMeshAgent;
    engine::core::Ref<engine::render::SkinnedMeshRenderer> meshRenderer;
    engine::core::Ref<engine::core::Transform> destinationPoint;
    engine::core::Ref<engine::anim::Animator> animator;
    // Whether the passenger steers its agent.
    bool canMove = true;
    facilities::FacilityModule color = facilities::FacilityModule::NoModule;
    // A driver figure never walks.
    bool isDriver = false;
    // Sent to a bus by its queue and not taken back since: only such a passenger boards.
    bool calledToBus = false;

    engine::core::Event<> OnSitInBus;

    // Boards: tells the listeners, then the passenger leaves the scene.
    void SitInBus();
    // Within 0.1 of the destination in the last update.
    bool IsInPoint() const { return isInPoint; }

    template <class V>
    void VisitFields(V& v) {
        v("meshRenderer", meshRenderer);
        v("destinationPoint", destinationPoint);
        v("animator", animator);
        v("canMove", canMove);
        v("color", color);
        v("isDriver", isDriver);
    }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnRecycle() override;

private:
    bool isInPoint = false;
    bool _seated = false;
    int32_t _walkHash = 0;
    int32_t _isDriverHash = 0;
};

}  // namespace game::depot

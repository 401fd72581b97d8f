/*
 * Gives the agent its destination's position on each update, plays the walk animation until the
 * figure is within 0.1 of it, then eases the rotation towards the destination's. Awake prepares
 * the agent and parameter hashes that Start and Update use. SitInBus ends the figure's stay, and
 * OnRecycle clears the per-use flags.
 */
#include "game/depot/PassengerView.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace game::depot {

namespace {

constexpr float ArrivedDistance = 0.1f;
constexpr float TurnRate = 5.0f;

}  // namespace

void PassengerView::SitInBus() {
    // Two boarding volumes in one frame must not count one passenger twice.
    if (_seated) {
        return;
    }
    _seated = true;
    // Listeners run before the destroy request, while the passenger can still be read.
    OnSitInBus.Invoke();
    GetRuntime().Destroy(GetGameObject());
}

void PassengerView::Awake() {
    navMeshAgent = GetComponent<engine::nav::NavMeshAgent>();
    _walkHash = engine::anim::Animator::StringToHash("Walk");
    _isDriverHash = engine::anim::Animator::StringToHash("IsDriver");
}

void PassengerView::Start() {
    View::Start();
    // Set once every animator of the figure has started, so its parameters exist.
    if (isDriver && animator) {
        animator->SetBool(_isDriverHash, true);
    }
}

void PassengerView::OnRecycle() {
    calledToBus = false;
    isInPoint = false;
    _seated = false;
}

void PassengerView::Update() {
    if (isDriver || !destinationPoint) {
        return;
    }
    engine::core::Transform& transform = GetTransform();
    const engine::core::Transform& destination = *destinationPoint;
    isInPoint = glm::distance(transform.GetPosition(), destination.GetPosition()) < ArrivedDistance;
    if (canMove) {
        if (navMeshAgent) {
            navMeshAgent->SetDestination(destination.GetPosition());
        }
        if (animator) {
            animator->SetBool(_walkHash, !isInPoint);
        }
    }
    if (isInPoint) {
        // A share of the remaining turn: a 0.02 s frame gives 0.1. The clamp stops frames longer
        // than 0.2 s from turning past the destination's rotation.
        const float t = std::clamp(GetRuntime().GetTime().DeltaTime() * TurnRate, 0.0f, 1.0f);
        transform.SetRotation(glm::slerp(transform.GetRotation(), destination.GetRotation(), t));
    }
}

}  // namespace game::depot

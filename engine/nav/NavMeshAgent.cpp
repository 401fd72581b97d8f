/*
 * Forwards an agent's requests to the NavigationSystem, which runs the crowd and keeps the agent's
 * index in it. The agent itself holds only its settings and destination. OnEnable must find the
 * system first; without one, setters just store their value and queries give zero or false.
 */
#include "engine/nav/NavMeshAgent.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/nav/NavigationSystem.h"

namespace engine::nav {

bool NavMeshAgent::SetDestination(const Vector3& destination) {
    if (_system == nullptr || _crowdIndex < 0) {
        return false;
    }
    // Callers may repeat a destination each frame without restarting the path search. A target
    // within 0.0001 counts as the same, but one with no path, pending search or arrival is
    // requested again.
    if (_hasDestination && glm::length(destination - _destination) < 1e-4f &&
        (_arrived || HasPath() || PathPending())) {
        return true;
    }
    _destination = destination;
    _hasDestination = true;
    return _system->RequestTarget(*this);
}

void NavMeshAgent::ResetPath() {
    _hasDestination = false;
    if (_system != nullptr) {
        _system->StopAgent(*this);
    }
}

bool NavMeshAgent::Warp(const Vector3& position) {
    if (_system == nullptr) {
        return false;
    }
    _system->Place(*this, position);
    // A valid index after Place means the agent is in the crowd.
    return _crowdIndex >= 0;
}

void NavMeshAgent::SetSpeed(float speed) {
    _speed = speed;
    UpdateParameters();
}

void NavMeshAgent::SetAcceleration(float acceleration) {
    _acceleration = acceleration;
    UpdateParameters();
}

void NavMeshAgent::SetRadius(float radius) {
    _radius = radius;
    UpdateParameters();
}

void NavMeshAgent::SetHeight(float height) {
    _height = height;
    UpdateParameters();
}

void NavMeshAgent::UpdateParameters() {
    if (_system != nullptr) {
        _system->UpdateParameters(*this);
    }
}

NavMeshAgent::Vector3 NavMeshAgent::GetVelocity() const {
    return _system != nullptr ? _system->Velocity(*this) : Vector3(0.0f);
}

float NavMeshAgent::GetRemainingDistance() const {
    return _system != nullptr ? _system->RemainingDistance(*this) : 0.0f;
}

bool NavMeshAgent::HasPath() const {
    return _system != nullptr && _system->HasPath(*this);
}

bool NavMeshAgent::PathPending() const {
    return _system != nullptr && _system->PathPending(*this);
}

void NavMeshAgent::OnEnable() {
    _system = GetRuntime().GetSystem<NavigationSystem>();
    if (_system != nullptr) {
        _system->Add(*this);
    }
}

// Clears what belongs to the previous use but keeps the speed, size and other settings. Disabling
// alone leaves the destination in place.
void NavMeshAgent::OnRecycle() {
    _destination = Vector3(0.0f);
    _hasDestination = false;
    _arrived = false;
    _writtenVersion = 0;
}

void NavMeshAgent::OnDisable() {
    if (_system != nullptr) {
        _system->Remove(*this);
        _system = nullptr;
    }
}

}  // namespace engine::nav

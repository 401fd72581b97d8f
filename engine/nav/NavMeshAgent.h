#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"
#include "engine/serial/FieldRange.h"

namespace engine::nav {

class NavigationSystem;

// A character that walks the navigation mesh in its runtime's crowd. While enabled and placed
// on the mesh, the crowd moves it towards its destination each frame at FramePhase::Simulation,
// writes the position to the transform and turns it to face its velocity. Moving the transform
// by hand places the agent there (like Warp). A disabled agent leaves the crowd and stays put.
class NavMeshAgent final : public core::Behaviour {
public:
    using Vector3 = math::Vector3;

    // False when the agent is not on the mesh or the destination is nowhere near it. Asking
    // again for the destination it heads for (or has reached) keeps the current path.
    bool SetDestination(const Vector3& destination);
    const Vector3& GetDestination() const { return _destination; }
    // Stops and forgets the destination.
    void ResetPath();
    // Places the agent at the nearest point of the mesh; it keeps heading for its destination.
    bool Warp(const Vector3& position);

    float GetSpeed() const { return _speed; }
    void SetSpeed(float speed);
    float GetAcceleration() const { return _acceleration; }
    void SetAcceleration(float acceleration);
    // Degrees per second.
    float GetAngularSpeed() const { return _angularSpeed; }
    void SetAngularSpeed(float degreesPerSecond) { _angularSpeed = degreesPerSecond; }
    // The agent stops once its remaining distance is no more than this.
    float GetStoppingDistance() const { return _stoppingDistance; }
    void SetStoppingDistance(float distance) { _stoppingDistance = distance; }
    float GetRadius() const { return _radius; }
    void SetRadius(float radius);
    float GetHeight() const { return _height; }
    void SetHeight(float height);

    Vector3 GetVelocity() const;
    // Along the path corners to the destination; 0 without one.
    float GetRemainingDistance() const;
    bool HasPath() const;
    bool PathPending() const;
    bool IsOnNavMesh() const { return _crowdIndex >= 0; }

    // Read before the agent is enabled, so the crowd gets them when it joins.
    template <class V>
    void VisitFields(V& v) {
        v("speed", _speed, serial::FieldRange::Above(0, 100));
        v("acceleration", _acceleration);
        v("angularSpeed", _angularSpeed);
        v("stoppingDistance", _stoppingDistance);
        // The crowd searches its neighbours within a dozen radii.
        v("radius", _radius, serial::FieldRange::Above(0, 10));
        v("height", _height, serial::FieldRange::Above(0, 100));
    }

private:
    friend class NavigationSystem;

    void OnEnable() override;
    void OnDisable() override;
    void OnRecycle() override;
    void UpdateParameters();

    float _speed = 3.5f;
    float _acceleration = 8.0f;
    float _angularSpeed = 120.0f;
    float _stoppingDistance = 0.0f;
    float _radius = 0.5f;
    float _height = 2.0f;
    Vector3 _destination{0.0f};
    bool _hasDestination = false;
    bool _arrived = false;  // stopped at the destination it still has
    // Kept by the navigation system.
    NavigationSystem* _system = nullptr;
    int _crowdIndex = -1;
    uint64_t _writtenVersion = 0;
};

}  // namespace engine::nav

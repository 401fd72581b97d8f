#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/nav/NavMeshAgent.h"

namespace depot::demo {

// Sends the NavMeshAgent on its object to each of the points in turn, for ever, resting a
// moment at each; every arrival is traced as "demo-patrol-arrived".
class DemoPatrol final : public engine::core::Behaviour {
public:
    template <class V>
    void VisitFields(V& v) {
        v("points", _points);
        v("pause", _pause);
    }

private:
    void Start() override;
    void Update() override;
    bool Arrived() const;

    std::vector<engine::math::Vector3> _points;
    float _pause = 0.5f;  // seconds of rest at a point
    engine::core::Ref<engine::nav::NavMeshAgent> _agent;
    size_t _next = 0;
    bool _walking = false;
    float _rested = 0.0f;
};

}  // namespace depot::demo

#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/path/BezierCurve.h"

namespace game::depot {

// One authored stretch of the depot: the curve buses follow, the distances along it where they
// stop (element 0 is the target; on queue paths element i is the i-th bus's place) and the
// occupancy flag the route controller uses as a lock.
class PathView final : public engine::core::Component {
public:
    engine::core::Ref<engine::path::BezierCurve> pathCurve;
    std::vector<float> pointsOnPath;
    bool isBusy = false;

    // Element index of pointsOnPath. A queue longer than the authored places stacks its last
    // buses on the last place (logged once) instead of reading past the list.
    float PointAt(size_t index) const;
    float TargetPoint() const { return PointAt(0); }

    template <class V>
    void VisitFields(V& v) {
        v("pathCurve", pathCurve);
        v("pointsOnPath", pointsOnPath);
        v("isBusy", isBusy);
    }

private:
    mutable bool _warned = false;
};

}  // namespace game::depot

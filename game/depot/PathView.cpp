/*
 * Looks up a stop distance by index and, when the index lies past the list, warns once per view
 * and returns a usable value.
 */
#include "game/depot/PathView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game::depot {

float PathView::PointAt(size_t index) const {
    if (index < pointsOnPath.size()) {
        return pointsOnPath[index];
    }
    if (!_warned) {
        engine::core::Log::Warning("PathView '" + GetGameObject().GetName() + "' has " +
                                   std::to_string(pointsOnPath.size()) +
                                   " points on its path; place " + std::to_string(index) +
                                   " was asked for");
        _warned = true;
    }
    // With points {4, 9}, place 5 gives 9; an empty list gives 0.
    return pointsOnPath.empty() ? 0.0f : pointsOnPath.back();
}

}  // namespace game::depot

#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/Scene.h"

namespace game::depot {

// The depot's sections of the state report.
class DepotStateReport {
public:
    // [{"name", "color", "step", "path", "distance", "passengers", "capacity"}, ...] for every
    // bus of the scene; "path" is the path object's name, or null before the bus has started.
    static nlohmann::ordered_json Buses(const engine::core::Scene& scene);
    // {"RedBus": {"passengers": n}, ...}: the passengers waiting in each stop colour's line.
    static nlohmann::ordered_json Queues(const engine::core::Scene& scene);
    // {"unloadPath": false, ...}: each path of the route controller by its field name and its
    // busy flag; null without a route controller.
    static nlohmann::ordered_json Locks(const engine::core::Scene& scene);
};

}  // namespace game::depot

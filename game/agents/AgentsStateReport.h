#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"

namespace game::agents {

// The `agents` section of the state report.
class AgentsStateReport {
public:
    // One entry per agent of the active scene, in scene order: its name, where it stands
    // ("at", world x, y, z), its task list, task and position (object names, null without
    // one), its state ("walking" to its position,
    // "staying" there, "waiting" for a position another agent holds, "carried" by the player,
    // "paused" while its routine is off (a jump, a fixed pose), "idle" with nowhere to go),
    // whether the player holds it, the prop it holds and its screen point (null when off
    // screen or behind the UI).
    static nlohmann::ordered_json Agents(engine::core::Runtime& runtime);
};

}  // namespace game::agents

/*
 * Builds a JSON array describing the agents of the active scene. Agents walks the AgentView
 * components, reads place, task data and prop from each, and leaves to NameOf and StateOf the
 * values that need a rule. Nothing is kept between calls, so a report reflects the scene at the
 * moment it is asked for.
 */
#include "game/agents/AgentsStateReport.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneQueries.h"
#include "engine/serial/EnumNames.h"
#include "framework/camera/MainCamera.h"
#include "framework/camera/ScreenPoint.h"
#include "game/agents/AgentDragAndDrop.h"
#include "game/agents/AgentItemView.h"
#include "game/agents/AgentView.h"

namespace game::agents {

namespace {

using Json = nlohmann::ordered_json;

Json NameOf(const engine::core::Component* component) {
    return component != nullptr ? Json(component->GetGameObject().GetName()) : Json(nullptr);
}

// The first matching check wins, so the order matters: a held agent is reported as carried even if
// its navigation is off, which alone would give paused. An enabled agent that has a point, is not
// waiting and is not yet in position falls through to walking.
const char* StateOf(const AgentView& agent, bool held) {
    if (held) {
        return "carried";
    }
    const engine::nav::NavMeshAgent* navigation = agent.NavigationAgent();
    if (!agent.IsEnabled() || navigation == nullptr || !navigation->IsEnabled()) {
        return "paused";
    }
    if (agent.CurrentPoint() == nullptr) {
        return "idle";
    }
    if (agent.WaitingForPosition()) {
        return "waiting";
    }
    return agent.InTaskPosition() ? "staying" : "walking";
}

}  // namespace

nlohmann::ordered_json AgentsStateReport::Agents(engine::core::Runtime& runtime) {
    const engine::core::Scene& scene = runtime.GetActiveScene();
    const engine::render::Camera* camera = framework::camera::FindMainCamera(scene);
    // An explicit array, so a scene without agents yields [] and not null.
    Json agents = Json::array();
    for (const AgentView* agent : engine::core::FindComponentsInScene<AgentView>(scene)) {
        const auto* drag = agent->GetComponentInChildren<AgentDragAndDrop>();
        const bool held = drag != nullptr && drag->IsHeld();
        const AgentItemView* props = agent->ViewItem();
        Json entry;
        entry["name"] = agent->GetGameObject().GetName();
        const engine::math::Vector3 at = agent->GetTransform().GetPosition();
        entry["at"] = Json::array({at.x, at.y, at.z});
        entry["taskList"] = NameOf(agent->taskList.Get());
        entry["task"] = NameOf(agent->CurrentTask());
        entry["position"] = NameOf(agent->CurrentPoint());
        entry["state"] = StateOf(*agent, held);
        entry["held"] = held;
        entry["prop"] = props != nullptr
                            ? Json(std::string(engine::serial::EnumName(props->CurrentType())))
                            : Json(nullptr);
        // Set first so the key exists, and keeps its place in the ordered object, even when no
        // screen point is found.
        entry["screen"] = nullptr;
        if (const auto point =
                framework::camera::ScreenPoint(runtime, camera, agent->GetGameObject())) {
            entry["screen"] = Json::array({point->x, point->y});
        }
        agents.push_back(std::move(entry));
    }
    return agents;
}

}  // namespace game::agents

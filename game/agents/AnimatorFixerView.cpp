/*
 * Applies the pose once, in Start: the agent is optional, and the shift and the triggers happen
 * with or without one.
 */
#include "game/agents/AnimatorFixerView.h"

#include "engine/core/GameObject.h"
#include "game/agents/AgentView.h"

namespace game::agents {

void AnimatorFixerView::Start() {
    ioc::View::Start();
    if (auto* agent = GetComponentInParent<AgentView>(true)) {
        agent->AnimationSet(animationSet, true);
        agent->MakeActive(false);
    }
    GetTransform().Translate(offset);
    for (const auto& model : synchronizationModels) {
        // An empty trigger name leaves the other animators alone.
        if (model && !animSyncName.empty()) {
            model->SetTrigger(animSyncName);
        }
    }
}

}  // namespace game::agents

/*
 * Plays animationName once at Start on the animator of an AgentView found at or above this object.
 */
#include "game/agents/AgentPlayAnimation.h"

#include "engine/core/GameObject.h"
#include "game/agents/AgentView.h"

namespace game::agents {

void AgentPlayAnimation::Start() {
    ioc::View::Start();
    _agentView = GetComponentInParent<AgentView>(true);
    if (_agentView && _agentView->animator) {
        _agentView->animator->Play(animationName);
    }
}

}  // namespace game::agents

/*
 * Turns an arrival into a delayed animator bool. Awake subscribes to the position's events,
 * OnArrive sets a deadline, Update raises the bool once game time reaches it, and OnLeave lowers
 * the bool and cancels a pending deadline.
 */
#include "game/agents/AnimTriggerHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace game::agents {

void AnimTriggerHelper::Awake() {
    if (!animator) {
        animator = GetComponent<engine::anim::Animator>();
    }
    if (!animator) {
        // Returning here also skips the subscriptions, so no arrival can start the timer.
        SetEnabled(false);
        return;
    }
    if (triggerPos) {
        triggerPos->AgentInPosition().Add(this, &AnimTriggerHelper::OnArrive);
        triggerPos->PositionFinish().Add(this, &AnimTriggerHelper::OnLeave);
    }
}

void AnimTriggerHelper::OnDestroy() {
    ioc::View::OnDestroy();
    if (triggerPos) {
        triggerPos->AgentInPosition().Remove(this, &AnimTriggerHelper::OnArrive);
        triggerPos->PositionFinish().Remove(this, &AnimTriggerHelper::OnLeave);
    }
}

void AnimTriggerHelper::Update() {
    if (_waitActivate && GetRuntime().GetTime().GameTime() >= _timer) {
        _waitActivate = false;
        if (animator) {
            animator->SetBool(animName, true);
        }
    }
}

void AnimTriggerHelper::OnArrive(AgentView&) {
    // Arrival at 10.0 with delay 1.5 gives 11.5; another arrival while waiting restarts the delay.
    _timer = GetRuntime().GetTime().GameTime() + delay;
    _waitActivate = true;
}

void AnimTriggerHelper::OnLeave(AgentView&) {
    if (animator) {
        animator->SetBool(animName, false);
    }
    _waitActivate = false;
}

}  // namespace game::agents

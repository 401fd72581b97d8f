/*
 * Carries an arriving agent through a jump as a chain of timed steps. Awake subscribes to the
 * start position's arrival event; OnArrive suspends the agent, turns it and schedules the end
 * trigger and Fly. Fly moves the body along an arc with a tween, whose completion gives the agent
 * its normal state back. With the default times the agent lands 0.1 + (1.0 - 0.2) = 0.9 seconds
 * after arriving.
 */
#include "game/agents/AgentDoJump.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "game/agents/AgentView.h"

namespace game::agents {

namespace {

using engine::math::Vector3;

constexpr float TurnSeconds = 0.25f;
const int32_t JumpHash = engine::anim::Animator::StringToHash("Jump");
const int32_t JumpEndHash = engine::anim::Animator::StringToHash("JumpEnd");
const int32_t InJumpHash = engine::anim::Animator::StringToHash("InJump");

// Height of the arc at eased progress s: up with OutQuad to the top at half way, and down the
// same way.
float Arc(float s) {
    // u runs 0 to 1 and back to 0. At s = 0.25 it is 0.5, giving a height of 0.75; at s = 0.5 both
    // are 1.
    const float u = 1.0f - std::abs(2.0f * s - 1.0f);
    return 1.0f - (1.0f - u) * (1.0f - u);
}

}  // namespace

void AgentDoJump::Awake() {
    _task = GetComponent<AgentTask>();
    // Without two positions _startPoint stays empty, so nothing is subscribed and OnDestroy has
    // nothing to remove.
    if (!_task || _task->type != TaskType::Jump || _task->taskPositions.size() < 2) {
        return;
    }
    _startPoint = _task->taskPositions[0];
    _endPoint = _task->taskPositions[1];
    if (_startPoint) {
        _startPoint->AgentInPosition().Add(this, &AgentDoJump::OnArrive);
    }
}

void AgentDoJump::OnDestroy() {
    ioc::View::OnDestroy();
    if (_startPoint) {
        _startPoint->AgentInPosition().Remove(this, &AgentDoJump::OnArrive);
    }
}

void AgentDoJump::OnArrive(AgentView& agent) {
    auto* tweens = GetRuntime().GetSystem<engine::tween::TweenManager>();
    // Tested before the agent is touched: once it is made inactive, only the flight's completion
    // makes it active again.
    if (!_endPoint || tweens == nullptr) {
        return;
    }
    agent.JumpActive(true);
    agent.MakeActive(false);
    if (agent.animator) {
        agent.animator->SetTrigger(JumpHash);
        agent.animator->SetBool(InJumpHash, true);
    }
    _startJump.Invoke();
    engine::core::Transform& body = agent.GetTransform();
    const engine::core::Transform* parent = body.GetParent();
    // The tween works on the local rotation, so the end point's world rotation is brought into the
    // parent's space. With the parent turned 90 degrees and the end point 120 about the same axis,
    // the local turn is 30.
    const engine::math::Quaternion facing =
        parent != nullptr
            ? glm::inverse(parent->GetRotation()) * _endPoint->GetTransform().GetRotation()
            : _endPoint->GetTransform().GetRotation();
    tweens->LocalRotation(body, facing, TurnSeconds);

    engine::core::Ref<AgentView> jumper(&agent);
    // Counted from arrival, not from take-off, so changing startMoveDelay does not move this
    // trigger.
    tweens
        ->DelayedCall(
            finishAnimDelay,
            [jumper] {
                if (jumper && jumper->animator) {
                    jumper->animator->SetTrigger(JumpEndHash);
                }
            },
            true)
        .SetLink(agent.GetGameObject());
    // This callback uses this directly, so it is linked to this component's object and not to the
    // agent's.
    tweens
        ->DelayedCall(
            startMoveDelay,
            [this, jumper] {
                if (jumper) {
                    Fly(*jumper);
                }
            },
            true)
        .SetLink(GetGameObject());
}

void AgentDoJump::Fly(AgentView& agent) {
    auto* tweens = GetRuntime().GetSystem<engine::tween::TweenManager>();
    if (!_endPoint || tweens == nullptr) {
        return;
    }
    engine::core::Transform& body = agent.GetTransform();
    // Both ends are read once at take-off; an end point that moves during the flight is not
    // followed.
    const Vector3 from = body.GetPosition();
    const Vector3 to = _endPoint->GetTransform().GetPosition();
    const float power = jumpPower;
    engine::core::Ref<AgentView> jumper(&agent);
    engine::core::Ref<AgentDoJump> self(this);
    engine::tween::Tween flight = tweens
                                      ->Float([] { return 0.0f; },
                                              [&body, from, to, power](float s) {
                                                  Vector3 at = from + (to - from) * s;
                                                  at.y += power * Arc(s);
                                                  body.SetPosition(at);
                                              },
                                              1.0f, jumpTime, &agent.GetGameObject())
                                      .SetEase(jumpType)
                                      .OnComplete([self, jumper] {
                                          if (self) {
                                              self->_endJump.Invoke();
                                          }
                                          if (jumper) {
                                              jumper->MakeActive(true);
                                              jumper->JumpActive(false);
                                          }
                                      });
    // A cut longer than the jump would give a negative delay, so it is held at 0 and the flight
    // ends almost at once.
    tweens
        ->DelayedCall(
            std::max(jumpTime - cutJumpEndTime, 0.0f),
            [jumper, flight]() mutable {
                if (jumper && jumper->animator) {
                    jumper->animator->SetBool(InJumpHash, false);
                }
                // Completes the flight instead of just stopping it, so the body reaches the end
                // point and OnComplete reactivates the agent.
                flight.Kill(true);
            },
            true)
        .SetLink(agent.GetGameObject());
}

}  // namespace game::agents

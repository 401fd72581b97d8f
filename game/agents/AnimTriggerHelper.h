#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "game/agents/AgentTaskPosition.h"
#include "engine/serial/FieldRange.h"
#include "ioc/View.h"

namespace game::agents {

class AgentView;

// Animates a piece of scenery with an agent's stay at a position: delay seconds after an agent
// arrives there, the animator bool animName goes true; it goes false when the agent leaves.
class AnimTriggerHelper final : public ioc::View {
public:
    // The animator beside this component when none is set.
    engine::core::Ref<engine::anim::Animator> animator;
    engine::core::Ref<AgentTaskPosition> triggerPos;
    float delay = 0.0f;
    std::string animName;

    template <class V>
    void VisitFields(V& v) {
        v("animator", animator);
        v("triggerPos", triggerPos);
        v("delay", delay, engine::serial::FieldRange::Between(0, 3600));
        v("animName", animName);
    }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnArrive(AgentView& agent);
    void OnLeave(AgentView& agent);

    double _timer = 0.0;
    bool _waitActivate = false;
};

}  // namespace game::agents

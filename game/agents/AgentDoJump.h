#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Sink.h"
#include "engine/tween/Ease.h"
#include "game/agents/AgentTask.h"
#include "game/agents/AgentTaskPosition.h"
#include "engine/serial/FieldRange.h"
#include "ioc/View.h"

namespace game::agents {

class AgentView;

// Sits beside a Jump task: an agent arriving at the task's first position leaves the navigation
// mesh and jumps to the second (with its effects and animator triggers), then walks on from
// there. The delays run on the unscaled clock.
class AgentDoJump final : public ioc::View {
public:
    float jumpPower = 2.0f;
    float jumpTime = 1.0f;
    float startMoveDelay = 0.1f;
    float finishAnimDelay = 0.5f;
    // The jump lands this long before its full time.
    float cutJumpEndTime = 0.2f;
    engine::tween::Ease jumpType = engine::tween::Ease::InOutQuad;

    engine::core::Sink<> StartJumpEvent() { return _startJump; }
    engine::core::Sink<> EndJumpEvent() { return _endJump; }

    template <class V>
    void VisitFields(V& v) {
        v("jumpPower", jumpPower, engine::serial::FieldRange::Between(0, 100));
        v("jumpTime", jumpTime, engine::serial::FieldRange::Above(0, 60));
        v("startMoveDelay", startMoveDelay, engine::serial::FieldRange::Between(0, 60));
        v("finishAnimDelay", finishAnimDelay, engine::serial::FieldRange::Between(0, 60));
        v("cutJumpEndTime", cutJumpEndTime, engine::serial::FieldRange::Between(0, 60));
        v("jumpType", jumpType);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnArrive(AgentView& agent);
    void Fly(AgentView& agent);

    engine::core::Ref<AgentTask> _task;
    engine::core::Ref<AgentTaskPosition> _startPoint;
    engine::core::Ref<AgentTaskPosition> _endPoint;
    engine::core::Event<> _startJump;
    engine::core::Event<> _endJump;
};

}  // namespace game::agents

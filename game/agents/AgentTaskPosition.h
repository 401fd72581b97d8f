#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Sink.h"
#include "game/agents/EmojiViewType.h"
#include "game/agents/ItemViewTypes.h"
#include "engine/serial/FieldRange.h"
#include "ioc/View.h"

namespace game::agents {

class AgentView;

// A place of a task where an agent stays a while: how long, with which animation, prop and
// emote. One agent at a time claims it (UsedNow), except in linear tasks.
class AgentTaskPosition final : public ioc::View {
public:
    // Minimum stay, and the extra stay drawn uniformly from [0, waitTimeRange].
    float waitTime = 0.0f;
    float waitTimeRange = 0.0f;
    // Animator bool set while an agent stays here; empty for none.
    std::string animation;
    // Reaching it ends the task.
    bool taskFinishPosition = false;
    ItemViewTypes useItem = ItemViewTypes::None;
    // Keeps whatever prop the agent holds.
    bool ignoreItemUse = false;
    EmojiViewType playEmoji = EmojiViewType::None;
    // Chance in percent per roll (one a second) to show the emote.
    float emojiChance = 0.0f;

    bool UsedNow() const { return _usedNow; }
    void UsedNow(bool used) { _usedNow = used; }

    engine::core::Sink<AgentView&> AgentInPosition() { return _agentInPosition; }
    engine::core::Sink<AgentView&> PositionFinish() { return _positionFinish; }
    // True when the position becomes active and enabled, false when it stops being so.
    engine::core::Sink<bool> Activate() { return _activate; }
    // Raised when an agent leaves the position.
    engine::core::Sink<> CustomAction() { return _customAction; }

    void AgentInPositionEvent(AgentView& agent) { _agentInPosition.Invoke(agent); }
    void PositionFinishedEvent(AgentView& agent) { _positionFinish.Invoke(agent); }
    void CustomActionEvent() { _customAction.Invoke(); }

    template <class V>
    void VisitFields(V& v) {
        v("waitTime", waitTime, engine::serial::FieldRange::Between(0, 3600));
        v("waitTimeRange", waitTimeRange, engine::serial::FieldRange::Between(0, 3600));
        v("animation", animation);
        v("taskFinishPosition", taskFinishPosition);
        v("useItem", useItem);
        v("ignoreItemUse", ignoreItemUse);
        v("playEmoji", playEmoji);
        v("emojiChance", emojiChance, engine::serial::FieldRange::Between(0, 100));
    }

protected:
    void OnEnable() override { _activate.Invoke(true); }
    void OnDisable() override { _activate.Invoke(false); }

private:
    bool _usedNow = false;
    engine::core::Event<AgentView&> _agentInPosition;
    engine::core::Event<AgentView&> _positionFinish;
    engine::core::Event<bool> _activate;
    engine::core::Event<> _customAction;
};

}  // namespace game::agents

#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Sink.h"
#include "game/agents/AgentTaskPosition.h"
#include "game/agents/AnimationType.h"
#include "game/agents/EmojiViewType.h"
#include "game/agents/ItemViewTypes.h"
#include "game/agents/TaskType.h"
#include "engine/serial/FieldRange.h"
#include "ioc/View.h"

namespace game::agents {

class AgentView;

// One step of a task list: positions an agent visits in the order its type gives, with the
// animation, prop and emote it has on the way.
class AgentTask final : public ioc::View {
public:
    TaskType type = TaskType::Parallel;
    AnimationType animType = AnimationType::None;
    // The prop held while walking in this task.
    ItemViewTypes useItem = ItemViewTypes::None;
    bool ignoreItemUse = false;
    std::vector<engine::core::Ref<AgentTaskPosition>> taskPositions;
    // Positions to visit before the task ends; 0 for no limit.
    int pointsVisitLimit = 0;
    // Neither start nor go on into this task while none of its positions is free.
    bool skipUnavailable = false;
    // The emote while walking, rolled as a position's is.
    EmojiViewType playEmoji = EmojiViewType::None;
    float emojiChance = 0.0f;

    // Some position is free and active.
    bool Available() const;
    // The position to go to after current (none at the start of the task); null when the task
    // has no further position. Parallel picks a free one at random from the run's random
    // source; when all are taken, current again if it is one of them, else any at random.
    AgentTaskPosition* GetNextPosition(const AgentTaskPosition* current) const;
    // The index of the position in taskPositions, or -1.
    int GetPositionId(const AgentTaskPosition* item) const;

    engine::core::Sink<AgentView&> TaskFinished() { return _taskFinished; }
    // Raised when an agent leaves the task.
    engine::core::Sink<> CustomAction() { return _customAction; }

    void TaskFinishedEvent(AgentView& agent) { _taskFinished.Invoke(agent); }
    void CustomActionEvent() { _customAction.Invoke(); }

    template <class V>
    void VisitFields(V& v) {
        v("type", type);
        v("animType", animType);
        v("useItem", useItem);
        v("ignoreItemUse", ignoreItemUse);
        v("taskPositions", taskPositions);
        v("pointsVisitLimit", pointsVisitLimit, engine::serial::FieldRange::Between(0, 10000));
        v("skipUnavailable", skipUnavailable);
        v("playEmoji", playEmoji);
        v("emojiChance", emojiChance, engine::serial::FieldRange::Between(0, 100));
    }

protected:
    void Awake() override;

private:
    AgentTaskPosition* NextParallel(const AgentTaskPosition* current) const;
    AgentTaskPosition* NextInOrder(const AgentTaskPosition* current) const;

    engine::core::Event<AgentView&> _taskFinished;
    engine::core::Event<> _customAction;
    // Kept between choices so that a choice allocates nothing.
    mutable std::vector<AgentTaskPosition*> _candidates;
};

}  // namespace game::agents

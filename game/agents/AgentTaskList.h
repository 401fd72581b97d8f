#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/agents/AgentTask.h"
#include "engine/serial/FieldRange.h"
#include "ioc/View.h"

namespace game::agents {

// An agent's routine: tasks done in order, then the next list. It counts its occupancy (agents
// in it, plus its positions that are not active) against agentLimit.
class AgentTaskList final : public ioc::View {
public:
    std::vector<engine::core::Ref<AgentTask>> tasks;
    // Candidates for the list after this one, and the fallback when none of them is available.
    std::vector<engine::core::Ref<AgentTaskList>> nextTaskLists;
    engine::core::Ref<AgentTaskList> reservedTaskList;
    // Most occupancy allowed; 0 for no limit.
    int agentLimit = 0;

    int ActiveAgent() const { return _activeAgent; }
    void AssignAgent() { ++_activeAgent; }
    void UnassignAgent() { --_activeAgent; }
    // A position stops being active (unAssign false) or becomes active again (true).
    void AssignUpdate(bool unAssign);

    // Below its limit and active in the hierarchy.
    bool Available() const;
    // The first task after current (from the start without one) that is available or does not
    // skip unavailable positions; null after the last.
    AgentTask* GetNextTask(const AgentTask* current) const;
    // The next list by nextTaskLists, else reservedTaskList; null when neither gives one.
    AgentTaskList* GetNextTaskList() const;

    template <class V>
    void VisitFields(V& v) {
        v("tasks", tasks);
        v("nextTaskLists", nextTaskLists);
        v("reservedTaskList", reservedTaskList);
        v("agentLimit", agentLimit, engine::serial::FieldRange::Between(0, 10000));
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int _activeAgent = 0;
    // The positions whose Activate events this list follows.
    std::vector<engine::core::Ref<AgentTaskPosition>> _followed;
    // Kept between choices so that a choice allocates nothing.
    mutable std::vector<AgentTaskList*> _available;
};

}  // namespace game::agents

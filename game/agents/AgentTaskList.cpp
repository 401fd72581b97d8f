/*
 * Keeps one count of how full a routine is and picks what comes next in it. Agents change the
 * count through AssignAgent and UnassignAgent, and positions do so through the Activate events
 * that Awake hooks up and OnDestroy unhooks. Available weighs the count against the limit, and
 * GetNextTaskList relies on it to choose among the following lists.
 */
#include "game/agents/AgentTaskList.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"

namespace game::agents {

void AgentTaskList::Awake() {
    for (const auto& task : tasks) {
        if (!task) {
            continue;
        }
        for (const auto& position : task->taskPositions) {
            // A position in two tasks counts once.
            if (!position ||
                std::find(_followed.begin(), _followed.end(), position) != _followed.end()) {
                continue;
            }
            // A position that is already off is counted now because its later activation lowers
            // the count by one. With a limit of 5 and two positions off, three agents fill the
            // list.
            if (!position->IsActiveAndEnabled()) {
                ++_activeAgent;
            }
            position->Activate().Add(this, &AgentTaskList::AssignUpdate);
            _followed.push_back(position);
        }
    }
}

void AgentTaskList::OnDestroy() {
    View::OnDestroy();
    for (const auto& position : _followed) {
        if (position) {
            position->Activate().Remove(this, &AgentTaskList::AssignUpdate);
        }
    }
    _followed.clear();
}

void AgentTaskList::AssignUpdate(bool unAssign) {
    if (unAssign) {
        UnassignAgent();
    } else {
        AssignAgent();
    }
}

bool AgentTaskList::Available() const {
    return (agentLimit == 0 || _activeAgent < agentLimit) && GetGameObject().ActiveInHierarchy();
}

AgentTask* AgentTaskList::GetNextTask(const AgentTask* current) const {
    size_t start = 0;
    // A current task that is not in this list leaves start at the end, so the result is null and
    // not the first task.
    if (current != nullptr) {
        start = tasks.size();
        for (size_t i = 0; i < tasks.size(); ++i) {
            if (tasks[i] == current) {
                start = i + 1;
                break;
            }
        }
    }
    for (size_t i = start; i < tasks.size(); ++i) {
        AgentTask* task = tasks[i].Get();
        if (task != nullptr && (task->Available() || !task->skipUnavailable)) {
            return task;
        }
    }
    return nullptr;
}

AgentTaskList* AgentTaskList::GetNextTaskList() const {
    if (nextTaskLists.size() == 1) {
        AgentTaskList* only = nextTaskLists.front().Get();
        return only != nullptr && only->Available() ? only : reservedTaskList.Get();
    }
    if (nextTaskLists.size() > 1) {
        std::vector<AgentTaskList*>& available = _available;
        available.clear();
        for (const auto& list : nextTaskLists) {
            if (list && list->Available()) {
                available.push_back(list.Get());
            }
        }
        if (!available.empty()) {
            // Range leaves out its upper bound, so the index always fits. Without a random source
            // the first available list is taken.
            auto* random = GetRuntime().GetSystem<engine::core::Random>();
            const int index =
                random != nullptr ? random->Range(0, static_cast<int>(available.size())) : 0;
            return available[static_cast<size_t>(index)];
        }
    }
    return reservedTaskList.Get();
}

}  // namespace game::agents

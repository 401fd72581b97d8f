#include "game/agents/AgentTask.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"

namespace game::agents {

namespace {

bool IsActive(const engine::core::Ref<AgentTaskPosition>& position) {
    return position && position->IsActiveAndEnabled();
}

bool IsFree(const engine::core::Ref<AgentTaskPosition>& position) {
    return IsActive(position) && !position->UsedNow();
}

// A uniform pick from the run's random source; the first without one.
AgentTaskPosition* Pick(engine::core::Runtime& runtime,
                        const std::vector<AgentTaskPosition*>& candidates) {
    if (candidates.empty()) {
        return nullptr;
    }
    auto* random = runtime.GetSystem<engine::core::Random>();
    const int index = random != nullptr ? random->Range(0, static_cast<int>(candidates.size())) : 0;
    return candidates[static_cast<size_t>(index)];
}

}  // namespace

bool AgentTask::Available() const {
    for (const auto& position : taskPositions) {
        if (IsFree(position)) {
            return true;
        }
    }
    return false;
}

AgentTaskPosition* AgentTask::GetNextPosition(const AgentTaskPosition* current) const {
    switch (type) {
        case TaskType::Parallel:
            return NextParallel(current);
        case TaskType::Linear:
        case TaskType::Queue:
        case TaskType::Jump:
            return NextInOrder(current);
    }
    engine::core::Log::Warning("AgentTask: Unsupported task type!");
    return NextParallel(current);
}

void AgentTask::Awake() {
    // A choice's candidates are some of the positions: room for all of them is room enough.
    _candidates.reserve(taskPositions.size());
}

int AgentTask::GetPositionId(const AgentTaskPosition* item) const {
    for (size_t i = 0; i < taskPositions.size(); ++i) {
        if (item != nullptr && taskPositions[i] == item) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

AgentTaskPosition* AgentTask::NextParallel(const AgentTaskPosition* current) const {
    std::vector<AgentTaskPosition*>& candidates = _candidates;
    candidates.clear();
    for (const auto& position : taskPositions) {
        if (IsFree(position)) {
            candidates.push_back(position.Get());
        }
    }
    if (!candidates.empty() || skipUnavailable) {
        return Pick(GetRuntime(), candidates);
    }
    // Every position is taken. An agent at one of them stays on it: waiting for another's
    // while holding its own, agents would wait for each other for ever. One coming from
    // elsewhere goes to one at random and waits there until it is free. Inactive positions
    // (scenery not built yet) are not there to go to.
    for (const auto& position : taskPositions) {
        if (IsActive(position)) {
            if (position == current) {
                return position.Get();
            }
            candidates.push_back(position.Get());
        }
    }
    return Pick(GetRuntime(), candidates);
}

AgentTaskPosition* AgentTask::NextInOrder(const AgentTaskPosition* current) const {
    const int index = GetPositionId(current);
    if (current == nullptr || index < 0) {
        for (const auto& position : taskPositions) {
            if (IsActive(position)) {
                return position.Get();
            }
        }
        return nullptr;
    }
    const size_t next = static_cast<size_t>(index) + 1;
    return next < taskPositions.size() ? taskPositions[next].Get() : nullptr;
}

}  // namespace game::agents

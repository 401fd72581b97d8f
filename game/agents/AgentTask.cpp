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
    const int index =
        random != nullptr ? random->Range(0, static_cast<int>(candidates.size())) : 0;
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
            return NextParallel();
        case TaskType::Linear:
        case TaskType::Queue:
        case TaskType::Jump:
            return NextInOrder(current);
    }
    engine::core::Log::Warning("AgentTask: Unsupported task type!");
    return NextParallel();
}

int AgentTask::GetPositionId(const AgentTaskPosition* item) const {
    for (size_t i = 0; i < taskPositions.size(); ++i) {
        if (item != nullptr && taskPositions[i] == item) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

AgentTaskPosition* AgentTask::NextParallel() const {
    std::vector<AgentTaskPosition*> candidates;
    for (const auto& position : taskPositions) {
        if (IsFree(position)) {
            candidates.push_back(position.Get());
        }
    }
    if (candidates.empty() && !skipUnavailable) {
        // Every position is taken: the agent goes to one and waits there until it is free.
        // Inactive ones (scenery not built yet) are not there to go to.
        for (const auto& position : taskPositions) {
            if (IsActive(position)) {
                candidates.push_back(position.Get());
            }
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

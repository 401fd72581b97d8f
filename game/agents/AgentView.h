#pragma once

#include <random>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Sink.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/agents/AgentTaskList.h"
#include "game/agents/AnimationType.h"
#include "game/agents/EmojiViewType.h"
#include "ioc/View.h"

namespace game::agents {

class AgentEmojiView;
class AgentItemView;
class AgentSkin;

// A character that lives out its task lists: it walks on the navigation mesh to each position
// its task gives, stays there a random while with the position's animation, prop and emote,
// and goes on to the next position, task and task list. While its navigation agent is disabled
// (the player holds it) its routine waits.
class AgentView final : public ioc::View {
public:
    // The current list; authored as the list the agent starts in.
    engine::core::Ref<AgentTaskList> taskList;
    // The position claimed before the current one, released when the agent moves on.
    engine::core::Ref<AgentTaskPosition> previousPoint;
    // Game time of the next emote roll.
    double nextEmojiCheck = 0.0;
    engine::core::Ref<engine::anim::Animator> animator;
    // Effects played while the agent jumps.
    std::vector<engine::core::Ref<engine::anim::ParticleSystem>> jumpParticles;

    AgentTask* CurrentTask() const { return _currentTask.Get(); }
    AgentTaskPosition* CurrentPoint() const { return _currentPoint.Get(); }
    // Standing at the current position.
    bool InTaskPosition() const { return _alreadyInTaskPosition; }
    // Waiting for the current position to be released by another agent.
    bool WaitingForPosition() const { return _waitPointAvailable; }
    AgentSkin* View() const { return _view.Get(); }
    AgentItemView* ViewItem() const { return _viewItem.Get(); }
    AgentEmojiView* ViewEmoji() const { return _viewEmoji.Get(); }
    engine::nav::NavMeshAgent* NavigationAgent() const { return _agent.Get(); }

    // The navigation speed.
    float MovementSpeed() const;
    void MovementSpeed(float speed);

    // Sends the navigation agent to the current position.
    void AgentRun();
    // Chooses the next position (unless waiting for the current one) and goes when it is free.
    void CheckNextStep();
    void NewTaskList(AgentTaskList& list);
    void ForceNextTask();
    void ForceNextPosition();
    // Within allowableError of the current position on the ground plane.
    bool InPosition(float allowableError) const;
    // After the player has put the agent down: goes on from the nearest position of its list
    // that it may use and can walk to, or else on to the position it was going to.
    void ContinueFromNearestPosition();

    void EmojiShow(EmojiViewType type, bool force);
    // Sets the animator bool of that name; nothing for an empty name.
    void AnimationSet(std::string_view name, bool enable);
    void AnimationSet(AnimationType type, bool enable);
    // Shows and plays the jump effects, or stops and hides them.
    void JumpActive(bool enable);
    // Enables or disables this view and its navigation agent together.
    void MakeActive(bool enable);

    engine::core::Sink<AgentView&> taskListComplete() { return _taskListComplete; }
    // The agent and the index in its list of the task it finished.
    engine::core::Sink<AgentView&, int> taskListCompletedTask() { return _taskListCompletedTask; }
    // Asked before the agent goes to a position; a listener that sets the flag false holds it.
    engine::core::Sink<AgentView&, bool&> taskListCanComplete() { return _taskListCanComplete; }

    template <class V>
    void VisitFields(V& v) {
        v("taskList", taskList);
        v("animator", animator);
        v("jumpParticles", jumpParticles);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void NextPosition();
    void NextTask();
    void NextTaskList();
    // Finishes the current task (if any) and makes next current, with no position yet.
    void SwitchTask(AgentTask* next);
    void SwitchTaskList(AgentTaskList& next);
    void Check();
    void Action();
    void Arrive();
    // Releases a position this agent claimed.
    void Release(AgentTaskPosition& position, bool claimed);
    bool EmojiCheck(EmojiViewType type, float chance);
    bool CanComplete();
    void TurnTowards(const AgentTaskPosition& position);
    void TraceTask() const;

    engine::core::Ref<AgentTask> _currentTask;
    engine::core::Ref<AgentTaskPosition> _currentPoint;
    int _currentTaskCount = 0;
    bool _alreadyInTaskPosition = false;
    bool _waitPointAvailable = false;
    double _nextCommandTime = 0.0;
    float _speed = 0.0f;
    bool _started = false;
    // Guards against lists that hand each other on without a task to do.
    int _listSwitches = 0;
    engine::core::Ref<engine::nav::NavMeshAgent> _agent;
    engine::core::Ref<AgentSkin> _view;
    engine::core::Ref<AgentItemView> _viewItem;
    engine::core::Ref<AgentEmojiView> _viewEmoji;
    // Whether previousPoint was claimed by this agent (positions of linear tasks are not).
    bool _claimedPrevious = false;
    // Draws the animator's "Random" float, apart from the run's source so that the other
    // random choices of the run do not depend on how many frames agents have lived.
    std::minstd_rand _animatorRandom;
    engine::core::Event<AgentView&> _taskListComplete;
    engine::core::Event<AgentView&, int> _taskListCompletedTask;
    engine::core::Event<AgentView&, bool&> _taskListCanComplete;
};

}  // namespace game::agents

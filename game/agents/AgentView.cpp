/*
 * Drives an agent through a loop of choosing, walking and staying. When a stay is over, Update
 * calls CheckNextStep, where NextPosition falls through to NextTask and NextTaskList as each level
 * runs out. Check then either lets Action move the claim to the new position and set the
 * destination, or marks the agent as waiting so that the same choice is tried again. Once Update
 * finds the agent near enough, Arrive starts the next stay. The old position stays claimed through
 * previousPoint until Action runs, not just until the stay is over.
 */
#include "game/agents/AgentView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/nav/NavigationSystem.h"
#include "game/agents/AgentEmojiView.h"
#include "game/agents/AgentItemView.h"
#include "game/agents/AgentSkin.h"

namespace game::agents {

namespace {

using engine::math::Vector3;

// Nearer than this on the ground plane, an agent is at its position.
constexpr float ArriveDistance = 0.5f;
// An agent in position turns to the position's facing while slower than this.
constexpr float TurnBelowSpeed = 0.1f;
constexpr float TurnDegreesPerSecond = 720.0f;
// Navigation speeds of a task that walks loaded, and after it.
constexpr float LoadedSpeed = 2.0f;
constexpr float UnloadedSpeed = 3.5f;
constexpr double EmojiRollSeconds = 1.0;
// More list changes than this in one step means the lists hand each other on with nothing to
// do in any of them.
constexpr int MaxListSwitches = 16;

const int32_t MoveSpeedHash = engine::anim::Animator::StringToHash("MoveSpeed");
const int32_t RandomHash = engine::anim::Animator::StringToHash("Random");
const int32_t LoadedHash = engine::anim::Animator::StringToHash("Loaded");
const int32_t IdleHash = engine::anim::Animator::StringToHash("Idle");

// Height is left out: points that differ by 3 in x, 9 in y and 4 in z are 5 apart.
float GroundDistance(const Vector3& a, const Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// Without a random source the low end is returned, so a stay lasts exactly waitTime and an emote
// roll draws 0.
float Uniform(engine::core::Runtime& runtime, float low, float high) {
    auto* random = runtime.GetSystem<engine::core::Random>();
    return random != nullptr ? random->Range(low, high) : low;
}

}  // namespace

float AgentView::MovementSpeed() const {
    return _agent ? _agent->GetSpeed() : 0.0f;
}

void AgentView::MovementSpeed(float speed) {
    if (_agent) {
        _agent->SetSpeed(speed);
    }
}

void AgentView::Awake() {
    _agent = GetComponent<engine::nav::NavMeshAgent>();
    _view = GetComponent<AgentSkin>();
    _viewItem = GetComponent<AgentItemView>();
    _viewEmoji = GetComponent<AgentEmojiView>();
    _currentTaskCount = 0;
    if (auto* random = GetRuntime().GetSystem<engine::core::Random>()) {
        // One draw from the run's source gives each agent its own sequence. The range keeps the
        // seed above zero and below the generator's modulus, so different draws stay different
        // seeds.
        _animatorRandom.seed(static_cast<unsigned>(random->Range(1, 1 << 30)));
    }
    JumpActive(false);
    if (!_agent) {
        engine::core::Log::Warning("Agent [" + GetGameObject().GetName() +
                                   "] has no NavMeshAgent and stays where it is");
        SetEnabled(false);
        return;
    }
    if (taskList) {
        taskList->AssignAgent();
    }
}

void AgentView::OnEnable() {
    // The first choice waits for Start, when every position of the scene is awake.
    if (_started && (!_currentPoint || !_currentTask) && taskList) {
        CheckNextStep();
    }
}

void AgentView::Start() {
    ioc::View::Start();
    _started = true;
    if ((!_currentPoint || !_currentTask) && taskList) {
        CheckNextStep();
    }
    // Check gives no destination to an agent whose first position is taken, so this sends it there
    // all the same.
    if (_currentPoint && _agent && _agent->IsOnNavMesh()) {
        AgentRun();
    }
}

void AgentView::OnDestroy() {
    ioc::View::OnDestroy();
    // Whatever the agent held is free for the others.
    if (AgentTaskPosition* previous = previousPoint.Get();
        previous != nullptr && _claimedPrevious) {
        previous->UsedNow(false);
    }
    if (taskList) {
        taskList->UnassignAgent();
    }
}

void AgentView::Update() {
    engine::core::Runtime& runtime = GetRuntime();
    _speed = _agent ? glm::length(_agent->GetVelocity()) : 0.0f;
    if (animator) {
        animator->SetFloat(MoveSpeedHash, _speed);
        // Drawn by hand: the standard distributions differ between C++ libraries, and the
        // browser build must play as the desktop's does.
        const auto draw = static_cast<float>(_animatorRandom() - std::minstd_rand::min());
        // With the smallest draw taken off, the quotient runs from 0 to 1 and the float from 0 to
        // 100; a draw half way through the span gives about 50.
        const auto span = static_cast<float>(std::minstd_rand::max() - std::minstd_rand::min());
        animator->SetFloat(RandomHash, 100.0f * draw / span);
    }
    // While the player holds the agent, its routine waits.
    if (!_agent || !_agent->IsEnabled() || !_currentPoint) {
        return;
    }
    // While the agent waits for a taken position this flag stays set and the time stays past, so
    // CheckNextStep runs again on each update until Check succeeds.
    if (_alreadyInTaskPosition && _nextCommandTime <= runtime.GetTime().GameTime()) {
        CheckNextStep();
    }
    // Read only now, because CheckNextStep may have replaced both or left the agent with no
    // position.
    AgentTaskPosition* point = _currentPoint.Get();
    AgentTask* task = _currentTask.Get();
    if (point == nullptr || task == nullptr) {
        return;
    }
    if (InPosition(ArriveDistance)) {
        if (EmojiCheck(point->playEmoji, point->emojiChance)) {
            EmojiShow(point->playEmoji, false);
        }
        if (!_alreadyInTaskPosition) {
            Arrive();
        } else if (_speed < TurnBelowSpeed) {
            TurnTowards(*point);
        }
        return;
    }
    // Reached while walking, and also while standing at the old position waiting for the new one,
    // since InPosition measures to the new one.
    if (EmojiCheck(task->playEmoji, task->emojiChance)) {
        EmojiShow(task->playEmoji, false);
    }
    if (!task->ignoreItemUse && _viewItem) {
        _viewItem->SetView(task->useItem);
    }
}

void AgentView::AgentRun() {
    AgentTaskPosition* point = _currentPoint.Get();
    if (point != nullptr && _agent && _agent->IsActiveAndEnabled()) {
        _agent->SetDestination(point->GetTransform().GetPosition());
    }
}

void AgentView::CheckNextStep() {
    // The budget of list changes is per decision, so a long life of ordinary changes never uses it
    // up.
    _listSwitches = 0;
    if (!_waitPointAvailable) {
        NextPosition();
    }
    Check();
}

void AgentView::NewTaskList(AgentTaskList& list) {
    SwitchTaskList(list);
    // Must be cleared before CheckNextStep, which would otherwise skip the choice and leave the
    // agent with the empty position that SwitchTaskList set.
    _waitPointAvailable = false;
    CheckNextStep();
}

void AgentView::ForceNextTask() {
    _listSwitches = 0;
    NextTask();
    _waitPointAvailable = false;
    _currentTaskCount = 0;
    CheckNextStep();
}

void AgentView::ForceNextPosition() {
    _listSwitches = 0;
    NextPosition();
    _waitPointAvailable = false;
    CheckNextStep();
}

bool AgentView::InPosition(float allowableError) const {
    const AgentTaskPosition* point = _currentPoint.Get();
    return point != nullptr && GroundDistance(GetTransform().GetPosition(),
                                              point->GetTransform().GetPosition()) < allowableError;
}

// Collects the usable positions of all tasks in the list, sorts them by ground distance and takes
// the first one the mesh can reach. The routine then goes on from that position's task, so tasks
// in between may be skipped or done again.
void AgentView::ContinueFromNearestPosition() {
    AgentTaskList* list = taskList.Get();
    if (list == nullptr) {
        AgentRun();
        return;
    }
    struct Candidate {
        AgentTask* task;
        AgentTaskPosition* position;
        float distance;
    };
    const Vector3 here = GetTransform().GetPosition();
    std::vector<Candidate> candidates;
    for (const auto& task : list->tasks) {
        if (!task) {
            continue;
        }
        for (size_t i = 0; i < task->taskPositions.size(); ++i) {
            AgentTaskPosition* position = task->taskPositions[i].Get();
            // A jump starts from its first position; landing elsewhere would skip it.
            if (position == nullptr || !position->IsActiveAndEnabled() ||
                (task->type == TaskType::Jump && i != 0)) {
                continue;
            }
            // The same rule as in Check: linear positions are never taken, and a claim held by
            // this agent does not count against it.
            const bool taken = task->type != TaskType::Linear && position->UsedNow() &&
                               !(position == previousPoint.Get() && _claimedPrevious);
            if (!taken) {
                candidates.push_back(
                    {task.Get(), position,
                     GroundDistance(here, position->GetTransform().GetPosition())});
            }
        }
    }
    // Positions at equal distance keep their order in the list, so the choice is repeatable.
    std::stable_sort(
        candidates.begin(), candidates.end(),
        [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
    const auto* navigation = GetRuntime().GetSystem<engine::nav::NavigationSystem>();
    const engine::nav::NavMesh* mesh = navigation != nullptr ? navigation->GetNavMesh() : nullptr;
    for (const Candidate& candidate : candidates) {
        // Tested nearest first, so the search stops at the first success. Without a mesh every
        // candidate passes.
        if (mesh != nullptr &&
            !mesh->IsReachable(here, candidate.position->GetTransform().GetPosition())) {
            continue;
        }
        if (candidate.task != _currentTask.Get()) {
            SwitchTask(candidate.task);
            _currentTaskCount = 0;
        }
        // Going back to the position already chosen is not a new visit. After SwitchTask the
        // current position is null, so the first one in a new task brings the count to 1.
        if (candidate.position != _currentPoint.Get()) {
            ++_currentTaskCount;
        }
        _currentPoint = candidate.position;
        _waitPointAvailable = false;
        // Makes Update call Arrive again, which starts a full new stay even at the same position.
        _alreadyInTaskPosition = false;
        Check();
        return;
    }
    AgentRun();
}

void AgentView::EmojiShow(EmojiViewType type, bool force) {
    if (_viewEmoji) {
        _viewEmoji->PlayEmoji(type, force);
    }
}

void AgentView::AnimationSet(std::string_view name, bool enable) {
    if (!name.empty() && animator) {
        animator->SetBool(name, enable);
    }
}

void AgentView::AnimationSet(AnimationType type, bool enable) {
    switch (type) {
        case AnimationType::WalkLoaded:
            if (animator) {
                animator->SetBool(LoadedHash, enable);
            }
            MovementSpeed(enable ? LoadedSpeed : UnloadedSpeed);
            break;
        case AnimationType::Idle:
            if (animator) {
                animator->SetBool(IdleHash, enable);
            }
            break;
        case AnimationType::None:
            break;
    }
}

void AgentView::JumpActive(bool enable) {
    for (const auto& effect : jumpParticles) {
        if (!effect) {
            continue;
        }
        if (enable) {
            effect->GetGameObject().SetActive(true);
            effect->Play();
        } else {
            effect->Stop();
            effect->GetGameObject().SetActive(false);
        }
    }
}

void AgentView::MakeActive(bool enable) {
    SetEnabled(enable);
    if (_agent) {
        _agent->SetEnabled(enable);
    }
}

// Stays in the task unless the position just visited ends it, the visit limit is reached or the
// task has no further position. With a limit of 3, the third choice brings the count to 3, and the
// next call goes to NextTask.
void AgentView::NextPosition() {
    AgentTask* task = _currentTask.Get();
    const AgentTaskPosition* point = _currentPoint.Get();
    if (task != nullptr && !(point != nullptr && point->taskFinishPosition) &&
        (task->pointsVisitLimit == 0 || _currentTaskCount < task->pointsVisitLimit)) {
        if (AgentTaskPosition* next = task->GetNextPosition(point)) {
            _currentPoint = next;
            _waitPointAvailable = false;
            ++_currentTaskCount;
            return;
        }
    }
    NextTask();
}

void AgentView::NextTask() {
    AgentTaskList* list = taskList.Get();
    if (list == nullptr) {
        return;
    }
    AgentTask* next = list->GetNextTask(_currentTask.Get());
    if (next == nullptr) {
        NextTaskList();
        return;
    }
    SwitchTask(next);
    _currentTaskCount = 0;
    // A task that gives no position leads from here back into NextTask, so such tasks are passed
    // over within one decision.
    NextPosition();
}

void AgentView::NextTaskList() {
    AgentTaskList* list = taskList.Get();
    if (list == nullptr) {
        return;
    }
    // Raised while taskList is still the completed list, before its successor is chosen.
    _taskListComplete.Invoke(*this);
    AgentTaskList* next = list->GetNextTaskList();
    // Task and position are left as they are, so an agent that still has a position is sent to it
    // again by Check and stays there once more.
    if (next == nullptr) {
        engine::core::Log::Warning("Agent [" + GetGameObject().GetName() + "]: task list empty!");
        return;
    }
    // Sixteen changes go through and the seventeenth is refused, which ends the recursion between
    // NextTask and this method.
    if (++_listSwitches > MaxListSwitches) {
        engine::core::Log::Warning("Agent [" + GetGameObject().GetName() +
                                   "]: none of its task lists has a task to do");
        return;
    }
    SwitchTaskList(*next);
    NextTask();
}

void AgentView::SwitchTask(AgentTask* next) {
    // Listeners run before _currentTask changes, so CurrentTask still gives them the finished
    // task.
    if (AgentTask* finished = _currentTask.Get()) {
        finished->CustomActionEvent();
        finished->TaskFinishedEvent(*this);
        // The old animation goes off before the new one goes on. For two loaded tasks in a row,
        // the other order would leave the shared bool off and the speed at 3.5.
        AnimationSet(finished->animType, false);
        if (AgentTaskList* list = taskList.Get()) {
            const auto found = std::find(list->tasks.begin(), list->tasks.end(), finished);
            _taskListCompletedTask.Invoke(*this, found != list->tasks.end()
                                                     ? static_cast<int>(found - list->tasks.begin())
                                                     : -1);
        }
    }
    _currentTask = next;
    // A null position makes the next choice begin at the start of the task. The claim on the old
    // position is not lost, as previousPoint still holds it.
    _currentPoint = nullptr;
    if (next != nullptr) {
        AnimationSet(next->animType, true);
    }
}

void AgentView::SwitchTaskList(AgentTaskList& next) {
    if (taskList) {
        taskList->UnassignAgent();
    }
    // Must come before taskList changes, because SwitchTask looks up the finished task's index in
    // the old list.
    SwitchTask(nullptr);
    taskList = &next;
    next.AssignAgent();
}

void AgentView::Check() {
    AgentTaskPosition* point = _currentPoint.Get();
    const AgentTask* task = _currentTask.Get();
    if (point == nullptr || task == nullptr) {
        return;
    }
    // A position this agent holds itself is free for it: it would otherwise wait for itself.
    const bool free = task->type == TaskType::Linear || !point->UsedNow() ||
                      (point == previousPoint.Get() && _claimedPrevious);
    // Listeners are asked only once the position is free, and again on later tries, so they may be
    // called many times for one move.
    if (free && CanComplete()) {
        _alreadyInTaskPosition = false;
        Action();
    } else {
        _waitPointAvailable = true;
    }
}

// Check must have found both a task and a position, as neither is tested again here.
void AgentView::Action() {
    // Releasing comes before claiming because both may be the same position; the other way round,
    // the release would wipe out the new claim.
    if (AgentTaskPosition* previous = previousPoint.Get()) {
        Release(*previous, _claimedPrevious);
    }
    AgentTaskPosition* point = _currentPoint.Get();
    previousPoint = _currentPoint;
    _claimedPrevious = _currentTask->type != TaskType::Linear;
    if (_claimedPrevious) {
        point->UsedNow(true);
    }
    _waitPointAvailable = false;
    AgentRun();
    TraceTask();
}

void AgentView::Arrive() {
    AgentTaskPosition* point = _currentPoint.Get();
    AnimationSet(point->animation, true);
    _alreadyInTaskPosition = true;
    // With waitTime 2 and waitTimeRange 3, an agent arriving at game time 10 leaves between 12 and
    // 15, or later if its next position is taken.
    _nextCommandTime =
        GetRuntime().GetTime().GameTime() +
        Uniform(GetRuntime(), point->waitTime, point->waitTime + point->waitTimeRange);
    point->AgentInPositionEvent(*this);
    if (!point->ignoreItemUse && _viewItem) {
        _viewItem->SetView(point->useItem);
    }
}

void AgentView::Release(AgentTaskPosition& position, bool claimed) {
    AnimationSet(position.animation, false);
    // An agent that never claimed the position must not clear a flag that another agent may have
    // set.
    if (claimed) {
        position.UsedNow(false);
    }
    position.CustomActionEvent();
    position.PositionFinishedEvent(*this);
    if (_viewItem) {
        _viewItem->SetView(ItemViewTypes::None);
    }
}

// Position and task emotes share one timer, so at most one roll a second is made between them. A
// missing emote view or type returns before the timer is moved and uses up no roll. With a chance
// of 25, a draw of 20 shows the emote and a draw of 40 does not.
bool AgentView::EmojiCheck(EmojiViewType type, float chance) {
    engine::core::Runtime& runtime = GetRuntime();
    const double now = runtime.GetTime().GameTime();
    if (nextEmojiCheck >= now || !_viewEmoji || type == EmojiViewType::None) {
        return false;
    }
    nextEmojiCheck = now + EmojiRollSeconds;
    return chance >= Uniform(runtime, 0.0f, 100.0f);
}

bool AgentView::CanComplete() {
    bool canComplete = true;
    // Every listener gets the same flag by reference, and with no listener the answer is yes.
    _taskListCanComplete.Invoke(*this, canComplete);
    return canComplete;
}

void AgentView::TurnTowards(const AgentTaskPosition& position) {
    engine::core::Transform& transform = GetTransform();
    const engine::math::Quaternion current = transform.GetRotation();
    const engine::math::Quaternion target = position.GetTransform().GetRotation();
    // A quaternion and its negative are the same rotation, so the sign is dropped to measure the
    // shorter way. The cap keeps a product rounded above 1 from making acos return NaN.
    const float cosine = std::min(std::abs(glm::dot(current, target)), 1.0f);
    const float angle = 2.0f * std::acos(cosine);
    // Also keeps the division below away from zero.
    if (angle < 1e-3f) {
        return;
    }
    const float step = glm::radians(TurnDegreesPerSecond) * GetRuntime().GetTime().DeltaTime();
    // The fraction is this frame's turn over the angle left, which gives a steady speed. With 90
    // degrees left and a frame of 0.02 seconds, the step is 14.4 degrees and the fraction 0.16;
    // the cap at 1 prevents overshooting.
    transform.SetRotation(glm::slerp(current, target, std::min(1.0f, step / angle)));
}

// Needs a current task and position, which Action has when it calls this last. Only the list may
// be null, and its name is then empty.
void AgentView::TraceTask() const {
    auto* trace = GetRuntime().GetSystem<engine::core::Trace>();
    if (trace == nullptr || !trace->IsOpen()) {
        return;
    }
    const AgentTaskList* list = taskList.Get();
    trace->Emit("agent-task",
                {{"agent", GetGameObject().GetName()},
                 {"list", list != nullptr ? list->GetGameObject().GetName() : std::string()},
                 {"task", _currentTask->GetGameObject().GetName()},
                 {"position", _currentPoint->GetGameObject().GetName()}});
}

}  // namespace game::agents

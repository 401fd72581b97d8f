// Agents living out their task lists on a navigation mesh: claims, the order of each task
// type, stays, visit limits, lists that follow each other, props and emotes.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/game/agents/AgentFixture.h"

namespace game::agents::testing {
namespace {

class AgentViewTest : public AgentFixture {
protected:
    void SetUp() override {
        MakeFloor();
        BuildNavigation();
    }

    // Where each agent stands (at its position, staying there) in this frame.
    static std::map<AgentTaskPosition*, int> Staying(const std::vector<AgentView*>& agents) {
        std::map<AgentTaskPosition*, int> staying;
        for (AgentView* agent : agents) {
            if (agent->InTaskPosition() && !agent->WaitingForPosition() &&
                agent->InPosition(0.5f)) {
                ++staying[agent->CurrentPoint()];
            }
        }
        return staying;
    }
};

// Four agents share three claimable positions (two visits each, then a walk elsewhere): never
// two stay at one, an agent that finds them all taken waits for a release, and every agent
// gets its turns.
TEST_F(AgentViewTest, AClaimedPositionIsNeverSharedAndAWaitingAgentGetsItOnRelease) {
    std::vector<AgentTaskPosition*> row = MakeRow("P", 3, 0.0f, 1.5f);
    AgentTask& task = MakeTask("Work", TaskType::Parallel, row);
    task.pointsVisitLimit = 2;
    AgentTask& away = MakeTask("Away", TaskType::Linear, MakeRow("Away", 1, 10.0f, 0.5f));
    AgentTaskList& list = MakeList("List", {&task, &away});
    std::vector<AgentView*> agents;
    for (int i = 0; i < 4; ++i) {
        agents.push_back(&MakeAgent("Agent" + std::to_string(i),
                                    {-6.0f + 4.0f * static_cast<float>(i), 0.0f, 6.0f}, &list));
    }
    bool someoneWaited = false;
    for (int frame = 0; frame < 40 * 64; ++frame) {
        Frame();
        for (AgentTaskPosition* position : row) {
            ASSERT_LE(Staying(agents)[position], 1)
                << position->GetGameObject().GetName() << " at " << Now();
        }
        someoneWaited = someoneWaited || std::any_of(agents.begin(), agents.end(), [](auto* a) {
                            return a->WaitingForPosition();
                        });
    }
    EXPECT_TRUE(someoneWaited);
    for (AgentView* agent : agents) {
        EXPECT_GE(Visits(agent->GetGameObject().GetName()).size(), 5u)
            << agent->GetGameObject().GetName();
    }
}

// A linear task walks its positions in order, even claimed ones, and ends after the last; a
// visit limit of 2 ends a task of five positions after two.
TEST_F(AgentViewTest, TasksEndAfterTheirLastPositionOrTheirVisitLimit) {
    std::vector<AgentTaskPosition*> line = MakeRow("L", 3, 0.0f, 0.3f);
    line[1]->UsedNow(true);
    std::vector<AgentTaskPosition*> five = MakeRow("F", 5, 6.0f, 0.3f);
    AgentTask& walk = MakeTask("Walk", TaskType::Linear, line);
    AgentTask& limited = MakeTask("Limited", TaskType::Linear, five);
    limited.pointsVisitLimit = 2;
    AgentTaskList& list = MakeList("List", {&walk, &limited});
    int finishedWalk = 0;
    walk.TaskFinished().Add([&](AgentView&) { ++finishedWalk; });
    MakeAgent("Walker", {0.0f, 0.0f, -4.0f}, &list);
    RunUntil([&] { return Visits("Walker").size() >= 10; }, 60.0);
    EXPECT_EQ(Visits("Walker"), (std::vector<std::string>{"L0", "L1", "L2", "F0", "F1", "L0", "L1",
                                                          "L2", "F0", "F1"}));
    EXPECT_GE(finishedWalk, 2);
    EXPECT_TRUE(line[1]->UsedNow());
}

// A queue task claims as it goes: an agent waits for the place ahead while another is there,
// and both keep getting through (between rounds they walk away and back).
TEST_F(AgentViewTest, AQueueTaskLetsOneAgentAtATimeOntoEachPlace) {
    std::vector<AgentTaskPosition*> queue = MakeRow("Q", 2, 0.0f, 2.0f);
    AgentTask& task = MakeTask("Queue", TaskType::Queue, queue);
    AgentTask& away = MakeTask("Away", TaskType::Linear, MakeRow("Away", 1, 10.0f, 0.5f));
    AgentTaskList& list = MakeList("List", {&task, &away});
    AgentView& first = MakeAgent("First", {-8.0f, 0.0f, -2.0f}, &list);
    AgentView& second = MakeAgent("Second", {-8.0f, 0.0f, 4.0f}, &list);
    bool waitedBehind = false;
    for (int frame = 0; frame < 30 * 64; ++frame) {
        Frame();
        for (const auto& [position, count] : Staying({&first, &second})) {
            ASSERT_LE(count, 1) << position->GetGameObject().GetName() << " at " << Now();
        }
        for (AgentView* agent : {&first, &second}) {
            waitedBehind = waitedBehind ||
                           (agent->WaitingForPosition() && agent->previousPoint.Get() == queue[0]);
        }
    }
    EXPECT_TRUE(waitedBehind);
    for (const char* name : {"First", "Second"}) {
        const std::vector<std::string> visits = Visits(name);
        EXPECT_GE(std::count(visits.begin(), visits.end(), "Q1"), 3) << name;
    }
}

// Stays last from waitTime to waitTime + waitTimeRange.
TEST_F(AgentViewTest, StaysLastWithinTheirRange) {
    std::vector<AgentTaskPosition*> row = MakeRow("P", 2, 0.0f, 0.0f);
    for (AgentTaskPosition* position : row) {
        position->waitTime = 1.0f;
        position->waitTimeRange = 2.0f;
    }
    AgentTask& task = MakeTask("Task", TaskType::Linear, row);
    AgentTaskList& list = MakeList("List", {&task});
    std::vector<double> stays;
    double arrived = -1.0;
    for (AgentTaskPosition* position : row) {
        position->AgentInPosition().Add([&](AgentView&) { arrived = Now(); });
        position->PositionFinish().Add([&](AgentView&) { stays.push_back(Now() - arrived); });
    }
    MakeAgent("Agent", {-8.0f, 0.0f, 0.0f}, &list);
    RunUntil([&] { return stays.size() >= 12; }, 120.0);
    ASSERT_GE(stays.size(), 12u);
    for (double stay : stays) {
        EXPECT_GE(stay, 1.0 - 1e-6);
        EXPECT_LE(stay, 3.0 + 2 * Step);
    }
    EXPECT_GT(*std::max_element(stays.begin(), stays.end()) -
                  *std::min_element(stays.begin(), stays.end()),
              0.5);
}

// An agent alone on a parallel task of one position with a limit of two visits picks its own
// position again: it goes on instead of waiting for itself.
TEST_F(AgentViewTest, AnAgentNeverWaitsForAPositionItHoldsItself) {
    std::vector<AgentTaskPosition*> one = MakeRow("Only", 1, 0.0f, 0.3f);
    std::vector<AgentTaskPosition*> other = MakeRow("Other", 1, 6.0f, 0.3f);
    AgentTask& task = MakeTask("Task", TaskType::Parallel, one);
    task.pointsVisitLimit = 2;
    AgentTask& next = MakeTask("Next", TaskType::Parallel, other);
    next.pointsVisitLimit = 1;
    AgentTaskList& list = MakeList("List", {&task, &next});
    MakeAgent("Agent", {0.0f, 0.0f, -3.0f}, &list);
    RunUntil([&] { return Visits("Agent").size() >= 4; }, 20.0);
    EXPECT_EQ(Visits("Agent"), (std::vector<std::string>{"Only0", "Only0", "Other0", "Only0"}));
}

// The agent walks from list to list; lists that hand each other on with nothing to do end in
// a warning rather than for ever.
TEST_F(AgentViewTest, ListsFollowEachOtherAndAnEmptyChainStopsWithAWarning) {
    std::vector<AgentTaskPosition*> a = MakeRow("A", 1, 0.0f, 0.3f);
    std::vector<AgentTaskPosition*> b = MakeRow("B", 1, 6.0f, 0.3f);
    AgentTaskList& first = MakeList("First", {&MakeTask("TaskA", TaskType::Linear, a)}, 0, false);
    AgentTaskList& second = MakeList("Second", {&MakeTask("TaskB", TaskType::Linear, b)}, 0, false);
    first.nextTaskLists = {&second};
    second.reservedTaskList = &first;
    int completed = 0;
    AgentView& agent = MakeAgent("Agent", {0.0f, 0.0f, -3.0f}, &first);
    agent.taskListComplete().Add([&](AgentView&) { ++completed; });
    RunUntil([&] { return Visits("Agent").size() >= 4; }, 20.0);
    EXPECT_EQ(Visits("Agent"), (std::vector<std::string>{"A0", "B0", "A0", "B0"}));
    EXPECT_EQ(completed, 3);
    EXPECT_EQ(first.ActiveAgent() + second.ActiveAgent(), 1);

    // Both lists' only task now skips its taken position.
    for (AgentTaskList* list : {&first, &second}) {
        list->tasks[0]->skipUnavailable = true;
    }
    a[0]->UsedNow(true);
    b[0]->UsedNow(true);
    engine::core::LogCapture log;
    agent.ForceNextTask();
    const std::vector<std::string> warnings = log.Texts(engine::core::LogLevel::Warning);
    ASSERT_FALSE(warnings.empty());
    for (const std::string& warning : warnings) {
        EXPECT_EQ(warning, "Agent [Agent]: none of its task lists has a task to do");
    }
    Run(1.0);
}

TEST_F(AgentViewTest, AListWithoutSuccessorWarnsAndTheAgentStaysPut) {
    AgentTaskList& list = MakeList(
        "List", {&MakeTask("Task", TaskType::Linear, MakeRow("P", 1, 0.0f, 0.2f))}, 0, false);
    engine::core::LogCapture log;
    AgentView& agent = MakeAgent("Agent", {0.0f, 0.0f, -3.0f}, &list);
    Run(3.0);
    ASSERT_FALSE(log.Texts(engine::core::LogLevel::Warning).empty());
    EXPECT_EQ(log.Texts(engine::core::LogLevel::Warning).front(),
              "Agent [Agent]: task list empty!");
    EXPECT_EQ(agent.taskList.Get(), &list);
}

// Props follow the task while walking and the position while there, and go back to none when
// the agent leaves; a task or position that ignores props keeps what is held.
TEST_F(AgentViewTest, PropsSwitchWithTheTaskAndThePositions) {
    std::vector<AgentTaskPosition*> row = MakeRow("P", 2, 0.0f, 1.0f);
    row[0]->useItem = ItemViewTypes::Blacksmith;
    row[1]->ignoreItemUse = true;
    AgentTask& task = MakeTask("Task", TaskType::Linear, row);
    task.useItem = ItemViewTypes::CookIdle;
    AgentTaskList& list = MakeList("List", {&task});
    AgentView& agent = MakeAgent("Agent", {-8.0f, 0.0f, -6.0f}, &list, true);
    Run(0.2);
    EXPECT_EQ(ShownProps(agent), (std::vector<std::string>{"CookIdle"}));
    ASSERT_GT(RunUntil([&] { return agent.InTaskPosition(); }, 10.0), 0.0);
    EXPECT_EQ(ShownProps(agent), (std::vector<std::string>{"Blacksmith"}));
    ASSERT_GT(RunUntil([&] { return !agent.InTaskPosition(); }, 10.0), 0.0);
    Run(0.1);
    EXPECT_EQ(ShownProps(agent), (std::vector<std::string>{"CookIdle"}));
    ASSERT_GT(RunUntil([&] { return agent.InTaskPosition(); }, 10.0), 0.0);
    EXPECT_EQ(ShownProps(agent), (std::vector<std::string>{"CookIdle"}));
}

// With a chance of 100 an emote roll succeeds once a second at most; the bubble shows an
// unforced emote once every six.
TEST_F(AgentViewTest, EmoteRollsComeOnceASecondAndTheBubbleEverySix) {
    AgentTaskPosition& spot = MakePosition("Spot", {0.0f, 0.0f, 0.0f}, 100.0f);
    spot.playEmoji = EmojiViewType::Happy;
    spot.emojiChance = 100.0f;
    AgentTaskList& list = MakeList("List", {&MakeTask("Task", TaskType::Linear, {&spot})});
    GameObject& object = runtime.CreateGameObject("Agent");
    object.SetActive(false);
    object.AddComponent<engine::nav::NavMeshAgent>();
    auto& emoji = object.AddComponent<AgentEmojiView>();
    emoji.emojiViews = {{EmojiViewType::Happy, nullptr}, {EmojiViewType::Sad, nullptr}};
    auto& agent = object.AddComponent<AgentView>();
    agent.taskList = &list;
    object.SetActive(true);
    ASSERT_GT(RunUntil([&] { return agent.InTaskPosition(); }, 10.0), 0.0);

    std::vector<double> rolls;
    for (int frame = 0; frame < 5 * 64; ++frame) {
        emoji.nextEmojiTime = 0.0;
        Frame();
        if (emoji.nextEmojiTime > 0.0) {
            rolls.push_back(Now());
        }
    }
    ASSERT_GE(rolls.size(), 4u);
    EXPECT_LE(rolls.size(), 6u);
    for (size_t i = 1; i < rolls.size(); ++i) {
        EXPECT_GE(rolls[i] - rolls[i - 1], 1.0 - 1e-6);
    }
    EXPECT_EQ(emoji.CurrentType(), EmojiViewType::Happy);

    // Unforced, the second of two emotes 2 s apart shows nothing; forced, it shows.
    emoji.PlayEmoji(EmojiViewType::Happy, true);
    const double shownAt = emoji.nextEmojiTime;
    Run(2.0);
    emoji.PlayEmoji(EmojiViewType::Sad, false);
    EXPECT_EQ(emoji.CurrentType(), EmojiViewType::Happy);
    EXPECT_DOUBLE_EQ(emoji.nextEmojiTime, shownAt);
    emoji.PlayEmoji(EmojiViewType::Sad, true);
    EXPECT_EQ(emoji.CurrentType(), EmojiViewType::Sad);
    EXPECT_NEAR(emoji.nextEmojiTime, Now() + 6.0, 1e-6);
}

// Arrived, an agent turns to its position's facing.
TEST_F(AgentViewTest, AnArrivedAgentTurnsToItsPositionsFacing) {
    AgentTaskPosition& spot = MakePosition("Spot", {0.0f, 0.0f, 0.0f}, 100.0f, 90.0f);
    AgentTaskList& list = MakeList("List", {&MakeTask("Task", TaskType::Linear, {&spot})});
    AgentView& agent = MakeAgent("Agent", {0.0f, 0.0f, -6.0f}, &list);
    ASSERT_GT(RunUntil([&] { return agent.InTaskPosition(); }, 10.0), 0.0);
    Run(1.0);
    const Vector3 forward = agent.GetTransform().Forward();
    EXPECT_NEAR(forward.x, 1.0f, 1e-3f);
    EXPECT_NEAR(forward.z, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace game::agents::testing

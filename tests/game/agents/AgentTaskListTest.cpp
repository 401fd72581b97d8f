// Choosing positions, tasks and lists, and a list's occupancy.

#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/game/agents/AgentFixture.h"

namespace game::agents::testing {
namespace {

// Calls the choosing methods directly and sets the taken, enabled and active flags by hand, so no
// agent has to walk. A task chooses a position, a list chooses a task, and a finished list names
// the list that follows. The first two take the current item, or null to begin, and return null
// when nothing is left. Where a pick may vary, the call is repeated to show which results can
// occur.
class AgentTaskListTest : public AgentFixture {};

TEST_F(AgentTaskListTest, ParallelPicksFreeActivePositionsAndFallsBackToTakenOnes) {
    std::vector<AgentTaskPosition*> row = MakeRow("P", 3);
    AgentTask& task = MakeTask("Task", TaskType::Parallel, row);
    row[0]->UsedNow(true);
    row[1]->SetEnabled(false);
    // row[0] is taken and row[1] disabled, so row[2] is the only free choice; twenty calls make a
    // lucky pick very unlikely.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(task.GetNextPosition(nullptr), row[2]);
    }
    EXPECT_TRUE(task.Available());

    // All three taken: an agent still gets one of the active ones, and waits there.
    row[2]->UsedNow(true);
    row[1]->SetEnabled(true);
    row[1]->UsedNow(true);
    EXPECT_FALSE(task.Available());
    std::set<AgentTaskPosition*> picked;
    // The set drops repeats. With even odds, the chance that 60 picks miss one of three positions
    // is below one in a billion.
    for (int i = 0; i < 60; ++i) {
        picked.insert(task.GetNextPosition(nullptr));
    }
    EXPECT_EQ(picked, (std::set<AgentTaskPosition*>{row[0], row[1], row[2]}));
    // This turns off the fallback to taken positions: a full task now gives null instead of a
    // place to wait at.
    task.skipUnavailable = true;
    EXPECT_EQ(task.GetNextPosition(nullptr), nullptr);
}

TEST_F(AgentTaskListTest, OrderedTasksGoFromTheFirstActivePositionToTheEnd) {
    for (TaskType type : {TaskType::Linear, TaskType::Queue, TaskType::Jump}) {
        std::vector<AgentTaskPosition*> row = MakeRow("P", 4);
        AgentTask& task = MakeTask("Task", type, row);
        // The walk is row[1], row[2], row[3], null: the disabled row[0] is passed over at the
        // start, but the taken row[2] and the disabled row[3] are still returned.
        row[0]->SetEnabled(false);
        row[2]->UsedNow(true);
        row[3]->SetEnabled(false);
        // The first active one to start with; then the next one whatever its state.
        EXPECT_EQ(task.GetNextPosition(nullptr), row[1]);
        EXPECT_EQ(task.GetNextPosition(row[1]), row[2]);
        EXPECT_EQ(task.GetNextPosition(row[2]), row[3]);
        EXPECT_EQ(task.GetNextPosition(row[3]), nullptr);
        // The id is the index among all the task's positions. Counting only enabled ones would
        // give another number, as row[0] is disabled.
        EXPECT_EQ(task.GetPositionId(row[3]), 3);
        EXPECT_EQ(task.GetPositionId(nullptr), -1);
    }
}

TEST_F(AgentTaskListTest, AnUnknownTaskTypeWarnsAndChoosesAsParallel) {
    std::vector<AgentTaskPosition*> row = MakeRow("P", 2);
    AgentTask& task = MakeTask("Task", static_cast<TaskType>(7), row);
    row[1]->UsedNow(true);
    engine::core::LogCapture log;
    // row[1] is the last position, so an ordered task would return null here; getting the free
    // row[0] shows the parallel choice.
    EXPECT_EQ(task.GetNextPosition(row[1]), row[0]);
    EXPECT_EQ(log.Texts(engine::core::LogLevel::Warning),
              (std::vector<std::string>{"AgentTask: Unsupported task type!"}));
}

// A disabled position uses up a place: with a limit of 3 and one disabled position, two
// agents fill the list; enabling the position frees the place again.
TEST_F(AgentTaskListTest, DisabledPositionsUseUpTheListsCapacity) {
    std::vector<AgentTaskPosition*> row = MakeRow("P", 3);
    row[2]->SetEnabled(false);
    AgentTask& task = MakeTask("Task", TaskType::Parallel, row);
    AgentTaskList& list = MakeList("List", {&task}, 3);
    // No agent is assigned yet, so the 1 is the disabled position. The two assignments raise it to
    // 2 and then to 3, the limit.
    EXPECT_EQ(list.ActiveAgent(), 1);
    list.AssignAgent();
    EXPECT_TRUE(list.Available());
    list.AssignAgent();
    EXPECT_FALSE(list.Available());
    row[2]->SetEnabled(true);
    EXPECT_EQ(list.ActiveAgent(), 2);
    EXPECT_TRUE(list.Available());
    // Deactivating a position's object counts like disabling the position: 2 becomes 3 and the
    // list is full again.
    row[0]->GetGameObject().SetActive(false);
    EXPECT_FALSE(list.Available());
    row[0]->GetGameObject().SetActive(true);
    // With row[0] back the count is 2 of 3, so only the inactive object makes the list
    // unavailable.
    list.GetGameObject().SetActive(false);
    EXPECT_FALSE(list.Available());
}

TEST_F(AgentTaskListTest, TasksComeInOrderSkippingOnlyThoseThatSkipWhenFull) {
    std::vector<AgentTaskPosition*> first = MakeRow("A", 1);
    std::vector<AgentTaskPosition*> second = MakeRow("B", 1, 4.0f);
    std::vector<AgentTaskPosition*> third = MakeRow("C", 1, 8.0f);
    AgentTask& a = MakeTask("A", TaskType::Parallel, first);
    AgentTask& b = MakeTask("B", TaskType::Parallel, second);
    AgentTask& c = MakeTask("C", TaskType::Parallel, third);
    AgentTaskList& list = MakeList("List", {&a, &b, &c});
    second[0]->UsedNow(true);
    EXPECT_EQ(list.GetNextTask(nullptr), &a);
    // B is full but does not skip, so it is still handed out and its agent would wait there.
    EXPECT_EQ(list.GetNextTask(&a), &b);
    b.skipUnavailable = true;
    EXPECT_EQ(list.GetNextTask(&a), &c);
    EXPECT_EQ(list.GetNextTask(&c), nullptr);
    a.skipUnavailable = true;
    first[0]->UsedNow(true);
    // Both A and B are now full and skip, so one call passes over two tasks.
    EXPECT_EQ(list.GetNextTask(nullptr), &c);
}

TEST_F(AgentTaskListTest, TheNextListIsAnAvailableCandidateOrTheReservedOne) {
    AgentTask& task = MakeTask("Task", TaskType::Parallel, MakeRow("P", 1));
    // Made with a last argument of false, this list has no successor until one is set, as the
    // first null shows.
    AgentTaskList& list = MakeList("List", {&task}, 0, false);
    AgentTaskList& open = MakeList("Open", {&task});
    AgentTaskList& full = MakeList("Full", {&task}, 1);
    full.AssignAgent();
    AgentTaskList& reserved = MakeList("Reserved", {&task});
    EXPECT_EQ(list.GetNextTaskList(), nullptr);
    list.reservedTaskList = &reserved;
    EXPECT_EQ(list.GetNextTaskList(), &reserved);
    // The only candidate is at its limit of one agent, so the reserved list steps in.
    list.nextTaskLists = {&full};
    EXPECT_EQ(list.GetNextTaskList(), &reserved);
    list.nextTaskLists = {&open, &full};
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(list.GetNextTaskList(), &open);
    }
    // An inactive list is no longer a candidate, and with the other one full the choice falls back
    // to the reserved list.
    open.GetGameObject().SetActive(false);
    EXPECT_EQ(list.GetNextTaskList(), &reserved);
}

}  // namespace
}  // namespace game::agents::testing

// Picking an agent up with the pointer, carrying it over the ground and putting it down, as
// the event system delivers scripted touches through the camera's physics raycaster.

#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "tests/game/agents/AgentFixture.h"

namespace game::agents::testing {
namespace {

constexpr int GroundLayer = 8;

class AgentDragAndDropTest : public AgentFixture {
protected:
    void SetUp() override {
        MakeFloor();
        BuildNavigation();
        // Ground to carry over, wider than the walkable floor.
        GameObject& ground = runtime.CreateGameObject("Ground");
        ground.SetLayer(GroundLayer);
        ground.GetTransform().SetPosition({0.0f, -0.05f, 0.0f});
        ground.AddComponent<engine::physics::BoxCollider>().SetSize({80.0f, 0.1f, 80.0f});

        GameObject& eye = runtime.CreateGameObject("Camera");
        eye.GetTransform().SetPosition({0.0f, 30.0f, -20.0f});
        eye.GetTransform().LookAt({0.0f, 0.0f, 0.0f});
        camera = &eye.AddComponent<engine::render::Camera>();
        camera->SetPixelSize(1280, 720);
        eye.AddComponent<engine::ui::PhysicsRaycaster>();
        cameraManager->camera = camera;

        plane = &runtime.CreateGameObject("Plane");
        plane->SetActive(false);
        runtime.CreateGameObject("DropPlane").AddComponent<DNDPlaneView>().plane = plane;

        spots = {&MakePosition("Here", {-6.0f, 0.0f, 0.0f}, 100.0f),
                 &MakePosition("There", {8.0f, 0.0f, 4.0f}, 100.0f)};
        list = &MakeList("List", {&MakeTask("Task", TaskType::Parallel, spots)});
        agent = &MakeAgent("Worker", {-6.0f, 0.0f, -2.0f}, list);
        GameObject& root = agent->GetGameObject();
        visual = &runtime.GetActiveScene().CreateGameObject("Visual", &root.GetTransform());
        shadow = &runtime.GetActiveScene().CreateGameObject("Shadow", &root.GetTransform());
        GameObject& pick = runtime.GetActiveScene().CreateGameObject("Pick", &root.GetTransform());
        auto& capsule = pick.AddComponent<engine::physics::CapsuleCollider>();
        capsule.SetCenter({0.0f, 0.9f, 0.0f});
        capsule.SetRadius(0.5f);
        capsule.SetHeight(1.8f);
        drag = &pick.AddComponent<AgentDragAndDrop>();
        drag->dragTransform = &visual->GetTransform();
        drag->height = 1.5f;
        drag->meshAgent = agent->NavigationAgent();
        drag->layerMask = 1u << GroundLayer;
        drag->shadowCharacter = shadow;
        drag->agentView = agent;
        ASSERT_GT(RunUntil([&] { return agent->InTaskPosition(); }, 10.0), 0.0);
    }

    engine::math::Vector2 ScreenOf(const Vector3& world) const {
        const Vector3 point = camera->WorldToScreenPoint(world);
        return {point.x, point.y};
    }

    // Scripted touches from now on: each line {"dt": seconds from now, "type", "at": world}.
    void Touch(const std::vector<std::tuple<double, std::string, Vector3>>& steps) {
        std::string text;
        for (const auto& [dt, type, at] : steps) {
            const engine::math::Vector2 screen = ScreenOf(at);
            text +=
                nlohmann::json{{"t", Now() + dt}, {"type", type}, {"x", screen.x}, {"y", screen.y}}
                    .dump() +
                "\n";
        }
        runtime.GetSystem<engine::input::InputSystem>()->SetScript(
            engine::input::ScriptedInput::Parse(text, "touches"));
    }

    std::vector<std::string> DragPhases() const {
        std::vector<std::string> phases;
        std::ifstream file(tracePath);
        for (std::string line; std::getline(file, line);) {
            const nlohmann::json event = nlohmann::json::parse(line);
            if (event["event"] == "agent-drag" && event["agent"] == "Worker") {
                phases.push_back(event["phase"].get<std::string>());
            }
        }
        return phases;
    }

    Vector3 At() const { return agent->GetTransform().GetPosition(); }

    engine::render::Camera* camera = nullptr;
    GameObject* plane = nullptr;
    std::vector<AgentTaskPosition*> spots;
    AgentTaskList* list = nullptr;
    AgentView* agent = nullptr;
    GameObject* visual = nullptr;
    GameObject* shadow = nullptr;
    AgentDragAndDrop* drag = nullptr;
};

// Held, the agent's navigation is off and its routine waits, the camera is locked and the
// visual floats; carried over the ground and released near another position, it unlocks the
// camera, glides it to the agent, sinks back and goes on from the position nearest to it.
TEST_F(AgentDragAndDropTest, ADragPausesTheAgentAndItCarriesOnFromWhereItIsDropped) {
    const Vector3 picked = At();
    const size_t visitsBefore = Visits("Worker").size();
    Touch({{0.0, "down", picked + Vector3(0.0f, 0.9f, 0.0f)},
           {0.5, "move", {0.0f, 0.0f, 2.0f}},
           {1.0, "move", {7.0f, 0.0f, 3.0f}},
           {2.0, "up", {7.0f, 0.0f, 3.0f}}});
    Run(0.25);
    EXPECT_TRUE(drag->IsHeld());
    EXPECT_FALSE(agent->NavigationAgent()->IsEnabled());
    EXPECT_TRUE(cameraManager->locked);
    EXPECT_FALSE(shadow->ActiveSelf());
    EXPECT_TRUE(plane->ActiveSelf());
    Run(1.5);
    EXPECT_NEAR(visual->GetTransform().GetLocalPosition().y, 1.5f, 1e-4f);
    EXPECT_NEAR(At().x, 7.0f, 0.2f);
    EXPECT_NEAR(At().z, 3.0f, 0.2f);
    // The stay at the first position ran out long ago, yet nothing moved on while held.
    EXPECT_EQ(Visits("Worker").size(), visitsBefore);

    Run(0.3);
    EXPECT_FALSE(drag->IsHeld());
    EXPECT_TRUE(agent->NavigationAgent()->IsEnabled());
    EXPECT_TRUE(agent->NavigationAgent()->IsOnNavMesh());
    EXPECT_FALSE(cameraManager->locked);
    EXPECT_EQ(cameraManager->focusCount, 1);
    EXPECT_FALSE(cameraManager->focusLocked);
    EXPECT_NEAR(cameraManager->focusedAt.x, 7.0f, 0.2f);
    EXPECT_TRUE(shadow->ActiveSelf());
    ASSERT_EQ(Visits("Worker").size(), visitsBefore + 1);
    EXPECT_EQ(Visits("Worker").back(), "There");
    EXPECT_FALSE(spots[0]->UsedNow());
    Run(1.0);
    EXPECT_NEAR(visual->GetTransform().GetLocalPosition().y, 0.0f, 1e-4f);
    EXPECT_FALSE(plane->ActiveSelf());
    EXPECT_EQ(DragPhases(), (std::vector<std::string>{"start", "drop", "landed"}));
    EXPECT_LT(glm::distance(At(), spots[1]->GetTransform().GetPosition()), 0.6f);
}

// Put down where no walk starts, the agent goes back to where it was picked up.
TEST_F(AgentDragAndDropTest, AnAgentDroppedOffTheWalkwaysGoesBackWhereItWasPickedUp) {
    const Vector3 picked = At();
    Touch({{0.0, "down", picked + Vector3(0.0f, 0.9f, 0.0f)},
           {0.2, "move", {30.0f, 0.0f, 0.0f}},
           {1.0, "up", {30.0f, 0.0f, 0.0f}}});
    Run(1.2);
    EXPECT_TRUE(agent->NavigationAgent()->IsOnNavMesh());
    EXPECT_LT(glm::distance(At(), picked), 1.0f);
}

// Outside its idle list an agent whose drag is disallowed ignores a press; in its idle list a
// press allows dragging again.
TEST_F(AgentDragAndDropTest, OnlyAnInteractableAgentOrOneInItsIdleListIsPickedUp) {
    drag->IsInteractable(false);
    const Vector3 picked = At() + Vector3(0.0f, 0.9f, 0.0f);
    Touch({{0.0, "down", picked}, {0.2, "up", picked}});
    Run(0.1);
    EXPECT_FALSE(drag->IsHeld());
    EXPECT_TRUE(agent->NavigationAgent()->IsEnabled());
    EXPECT_FALSE(cameraManager->locked);
    Run(0.3);
    EXPECT_TRUE(DragPhases().empty());

    drag->idleTask = list;
    Touch({{0.0, "down", picked}, {0.2, "up", picked}});
    Run(0.1);
    EXPECT_TRUE(drag->IsHeld());
    EXPECT_TRUE(drag->IsInteractable());
    Run(0.3);
    EXPECT_EQ(DragPhases(), (std::vector<std::string>{"start", "drop"}));
}

// Put down on another island of the mesh, the agent goes on from the nearest position it can
// walk to, not from a nearer one across the gap.
TEST_F(AgentDragAndDropTest, TheRoutineGoesOnFromTheNearestPositionTheAgentCanReach) {
    MakeFloor({60.0f, 0.0f, 0.0f}, 10.0f);
    AgentTaskPosition& across = MakePosition("Across", {53.0f, 0.0f, 0.0f}, 100.0f);
    AgentTaskPosition& island = MakePosition("Island", {63.0f, 0.0f, 3.0f}, 100.0f);
    list->tasks.push_back(&MakeTask("Far", TaskType::Parallel, {&island}));
    // A second floor for "Across", just out of reach of the island.
    MakeFloor({46.0f, 0.0f, 0.0f}, 15.0f);
    list->tasks.push_back(&MakeTask("Near", TaskType::Parallel, {&across}));
    BuildNavigation();
    agent->NavigationAgent()->SetEnabled(false);
    agent->GetTransform().SetPosition({57.0f, 0.0f, 0.0f});
    agent->NavigationAgent()->SetEnabled(true);
    ASSERT_TRUE(agent->NavigationAgent()->IsOnNavMesh());
    agent->ContinueFromNearestPosition();
    EXPECT_EQ(agent->CurrentPoint(), &island);
    EXPECT_EQ(agent->CurrentTask(), list->tasks[1].Get());
}

}  // namespace
}  // namespace game::agents::testing

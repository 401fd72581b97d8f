// The agents' looks and little performances: skins, props from a variety, jumps, the animation
// trigger of a position, fixed animations and the camera-facing bubble.

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/render/Primitives.h"
#include "engine/serial/SceneReader.h"
#include "game/agents/AgentDoJump.h"
#include "game/agents/AgentPlayAnimation.h"
#include "game/agents/AgentSkin.h"
#include "game/agents/AnimTriggerHelper.h"
#include "game/agents/AnimatorFixerView.h"
#include "game/agents/CameraFacing_text.h"
#include "tests/game/agents/AgentFixture.h"

namespace game::agents::testing {
namespace {

// Checks the visible side of agents by assembling components on a runtime and reading back what
// renderers, child objects, animators and transforms show. Where fields must be set before a
// component starts, the object is created inactive, its components are added and wired, and it is
// activated last. The tests with movement run frames until a condition holds and compare the times
// with an allowance of a few Steps. The controller built here serves the animator tests: it has no
// transitions, so Waving is reached only when something plays that state directly.
std::shared_ptr<const engine::anim::AnimatorController> Controller() {
    return engine::anim::AnimatorController::FromJson(
        nlohmann::json::parse(R"({"parameters": [{"name": "Open", "type": "bool"},
                                                 {"name": "Sync", "type": "trigger"}],
            "layers": [{"name": "Base", "defaultState": "Closed",
                        "states": [{"name": "Closed"}, {"name": "Waving"}]}]})"),
        "Test");
}

class AgentPresentationTest : public AgentFixture {
protected:
    // Runs before each test, so every test starts on its own floor. The floor is made before
    // navigation is built, because the walking tests need a surface to move on.
    void SetUp() override {
        MakeFloor();
        BuildNavigation();
    }
};

TEST_F(AgentPresentationTest, ASkinWearsItsTypesLookAndTypesWithoutOneTheFirstLook) {
    // All the meshes are the same box, so the name is the only thing that tells which look the
    // renderer wears.
    auto mesh = [](const char* name) {
        auto made = std::make_shared<engine::render::Mesh>(engine::render::Primitives::Box());
        made->SetName(name);
        return std::shared_ptr<const engine::render::Mesh>(made);
    };
    auto variety = std::make_shared<ViewVariety>();
    // The order matters: Worker comes first and is therefore the fallback. There is no entry for
    // knight, which the test uses as the type without a look.
    variety->characterViews = {{CharacterType::maleworker_01, ViewArea::Default, mesh("Worker")},
                               {CharacterType::cook, ViewArea::Default, mesh("Cook")}};
    GameObject& object = runtime.CreateGameObject("Agent");
    object.SetActive(false);
    auto& renderer = object.AddComponent<engine::render::SkinnedMeshRenderer>();
    auto& skin = object.AddComponent<AgentSkin>();
    skin.viewVarieties = variety;
    skin.currentType = CharacterType::cook;
    skin.meshRenderer = &renderer;
    // The type, the variety and the renderer are set by now, so activation alone must put on the
    // cook's mesh, before any call to SetView.
    object.SetActive(true);
    EXPECT_EQ(renderer.GetSharedMesh()->GetName(), "Cook");
    // knight matches no entry, so the first one, Worker, is worn. Going back to cook afterwards
    // shows that the fallback does not stick.
    skin.SetView(CharacterType::knight);
    EXPECT_EQ(renderer.GetSharedMesh()->GetName(), "Worker");
    skin.SetView(CharacterType::cook);
    EXPECT_EQ(renderer.GetSharedMesh()->GetName(), "Cook");
}

// Props copied from a variety's templates start hidden under the holder; switching from the
// cook's props to None hides them and shows None's own object.
TEST_F(AgentPresentationTest, PropsFromAVarietyAreCopiedOntoTheHolderAndSwitched) {
    auto* reader = runtime.GetSystem<engine::serial::SceneReader>();
    // The name is pasted into the JSON as it is, so it must not contain quotes or backslashes.
    auto prop = [&](const char* name) {
        return reader->ReadTemplate(nlohmann::ordered_json::parse(
                                        std::string(R"({"object": {"name": ")") + name + R"("}})"),
                                    name);
    };
    auto variety = std::make_shared<ItemViewVariety>();
    // One template for None and two for CookIdle make the three children expected under the hand,
    // whichever of them are showing.
    variety->itemViews = {{ItemViewTypes::None, {prop("EmptyHands")}},
                          {ItemViewTypes::CookIdle, {prop("Ladle"), prop("Pot")}}};
    GameObject& object = runtime.CreateGameObject("Agent");
    object.SetActive(false);
    GameObject& hand = runtime.GetActiveScene().CreateGameObject("Hand", &object.GetTransform());
    auto& items = object.AddComponent<AgentItemView>();
    items.itemVariety = variety;
    items.propHolder = &hand.GetTransform();
    object.SetActive(true);
    // Looks at each child's own active flag and keeps the order of the children, so the
    // comparisons below also fix the order in which props were copied.
    auto shown = [&] {
        std::vector<std::string> names;
        for (engine::core::Transform* child : hand.GetTransform().Children()) {
            if (child->GetGameObject().ActiveSelf()) {
                names.push_back(child->GetGameObject().GetName());
            }
        }
        return names;
    };
    ASSERT_EQ(hand.GetTransform().Children().size(), 3u);
    EXPECT_EQ(shown(), (std::vector<std::string>{"EmptyHands"}));
    items.SetView(ItemViewTypes::CookIdle);
    EXPECT_EQ(shown(), (std::vector<std::string>{"Ladle", "Pot"}));
    items.SetView(ItemViewTypes::None);
    EXPECT_EQ(shown(), (std::vector<std::string>{"EmptyHands"}));
    // The variety has no entry for Treasure, so the request changes nothing and the object of None
    // stays visible.
    items.UpdateItemView(ItemViewTypes::Treasure, true);
    EXPECT_EQ(shown(), (std::vector<std::string>{"EmptyHands"}));
}

// Arriving at a jump's first position, the agent leaves the mesh with its effects on and is
// back 0.9 s later (0.1 s start delay, 1 s jump cut by 0.2 s) at the second position, from
// where it walks on.
TEST_F(AgentPresentationTest, AJumpTakesTheAgentOffTheMeshToTheSecondPosition) {
    AgentTaskPosition& takeOff = MakePosition("TakeOff", {0.0f, 0.0f, 0.0f}, 0.0f);
    AgentTaskPosition& landing = MakePosition("Landing", {6.0f, 0.0f, 0.0f}, 0.2f, 90.0f);
    AgentTask& hop = MakeTask("Hop", TaskType::Jump, {&takeOff, &landing});
    auto& jump = hop.GetGameObject().AddComponent<AgentDoJump>();
    // The stay of 50 s outlasts the waits of this test, so the agent does not start another round
    // and After0 remains its last visit.
    AgentTask& after = MakeTask("After", TaskType::Linear, MakeRow("After", 1, 8.0f, 50.0f));
    AgentTaskList& list = MakeList("List", {&hop, &after});
    GameObject& sparkle = runtime.CreateGameObject("Sparkle");
    auto& effect = sparkle.AddComponent<engine::anim::ParticleSystem>();
    GameObject& object = runtime.CreateGameObject("Jumper");
    // The agent is put together by hand here because its list and its jump effects have to be set
    // before it is activated.
    object.SetActive(false);
    object.GetTransform().SetPosition({0.0f, 0.0f, -4.0f});
    auto& navigation = object.AddComponent<engine::nav::NavMeshAgent>();
    navigation.SetSpeed(6.0f);
    auto& agent = object.AddComponent<AgentView>();
    agent.taskList = &list;
    agent.jumpParticles = {&effect};
    object.SetActive(true);
    // Activating the agent hides the effect's object; it is the jump that shows it again.
    EXPECT_FALSE(sparkle.ActiveSelf());

    int started = 0;
    int ended = 0;
    jump.StartJumpEvent().Add([&] { ++started; });
    jump.EndJumpEvent().Add([&] { ++ended; });
    // A negative time means not yet arrived, which the wait below relies on.
    double arrived = -1.0;
    takeOff.AgentInPosition().Add([&](AgentView&) { arrived = Now(); });
    ASSERT_GT(RunUntil([&] { return arrived >= 0.0; }, 10.0), 0.0);
    EXPECT_EQ(started, 1);
    // During the jump both the agent's own logic and its navigation are off, so neither can pull
    // it back to the mesh or choose another position.
    EXPECT_FALSE(agent.IsEnabled());
    EXPECT_FALSE(navigation.IsEnabled());
    EXPECT_TRUE(sparkle.ActiveSelf());
    EXPECT_TRUE(effect.IsPlaying());
    // Half a second after arrival the 0.1 s delay is over and the jump is 0.4 s old. Both
    // positions lie at height 0, so the height found here comes from the jump's arc alone.
    Run(0.5);
    EXPECT_GT(object.GetTransform().GetPosition().y, 0.5f);
    // In the air it is not the player's to pick up.
    GameObject& pick = runtime.CreateGameObject("Pick");
    pick.GetTransform().SetParent(&object.GetTransform(), false);
    auto& drag = pick.AddComponent<AgentDragAndDrop>();
    drag.agentView = &agent;
    drag.meshAgent = &navigation;
    drag.OnPointerDown({});
    EXPECT_FALSE(drag.IsHeld());
    // Navigation coming back on marks the end of the jump. The time is read once a frame, so the
    // comparison with 0.9 s allows three Steps.
    const double back = RunUntil([&] { return navigation.IsEnabled(); }, 3.0);
    EXPECT_NEAR(back - arrived, 0.9, 3 * Step);
    EXPECT_TRUE(agent.IsEnabled());
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(sparkle.ActiveSelf());
    EXPECT_LT(glm::distance(object.GetTransform().GetPosition(), Vector3(6.0f, 0.0f, 0.0f)), 0.2f);
    RunUntil([&] { return Visits("Jumper").size() >= 3; }, 5.0);
    EXPECT_EQ(Visits("Jumper"), (std::vector<std::string>{"TakeOff", "Landing", "After0"}));
}

// delay seconds after an agent arrives at the position, the bool goes true; it goes false
// when the agent leaves.
TEST_F(AgentPresentationTest, AnAnimationTriggerFollowsAnAgentsStayAtItsPosition) {
    // The stay of 2 s is longer than the trigger's delay of 0.5 s, which leaves the bool true for
    // about 1.5 s before the agent leaves.
    std::vector<AgentTaskPosition*> row = MakeRow("P", 2, 0.0f, 2.0f);
    AgentTaskList& list = MakeList("List", {&MakeTask("Task", TaskType::Linear, row)});
    GameObject& chest = runtime.CreateGameObject("Chest");
    chest.SetActive(false);
    auto& animator = chest.AddComponent<engine::anim::Animator>(Controller());
    auto& trigger = chest.AddComponent<AnimTriggerHelper>();
    trigger.triggerPos = row[0];
    trigger.delay = 0.5f;
    trigger.animName = "Open";
    chest.SetActive(true);
    double arrived = -1.0;
    row[0]->AgentInPosition().Add([&](AgentView&) { arrived = Now(); });
    MakeAgent("Agent", {-8.0f, 0.0f, -3.0f}, &list);
    const double opened = RunUntil([&] { return animator.GetBool("Open"); }, 10.0);
    ASSERT_GT(opened, 0.0);
    EXPECT_NEAR(opened - arrived, 0.5, 2 * Step);
    // The closing time is also measured from the arrival, so 2.0 is the whole stay and not the
    // time spent open.
    const double closed = RunUntil([&] { return !animator.GetBool("Open"); }, 10.0);
    EXPECT_NEAR(closed - arrived, 2.0, 2 * Step);

    // With no position set and no Animator on its object, the helper ends up disabled.
    GameObject& bare = runtime.CreateGameObject("Bare");
    EXPECT_FALSE(bare.AddComponent<AnimTriggerHelper>().IsEnabled());
}

TEST_F(AgentPresentationTest, FixedAnimationsHoldTheAgentInItsPose) {
    AgentTaskList& list =
        MakeList("List", {&MakeTask("Task", TaskType::Linear, MakeRow("P", 1, 0.0f, 0.5f))});
    AgentView& agent = MakeAgent("Agent", {0.0f, 0.0f, -4.0f}, &list);
    agent.animator = &agent.GetGameObject().AddComponent<engine::anim::Animator>(Controller());
    GameObject& partner = runtime.CreateGameObject("Partner");
    auto& partnerAnimator = partner.AddComponent<engine::anim::Animator>(Controller());
    auto& play = agent.GetGameObject().AddComponent<AgentPlayAnimation>();
    play.animationName = "Waving";
    auto& fixer = agent.GetGameObject().AddComponent<AnimatorFixerView>();
    fixer.animationSet = "Open";
    fixer.offset = {0.0f, 0.5f, 0.0f};
    fixer.animSyncName = "Sync";
    fixer.synchronizationModels = {&partnerAnimator};
    // Must be read before the first frame, because the fixer adds its offset during that frame.
    const Vector3 before = agent.GetTransform().GetPosition();
    // A single frame is enough for the pose, the bool, the lift of 0.5 and the switching off of
    // agent and navigation.
    Frame();
    EXPECT_TRUE(agent.animator->IsInState("Waving"));
    EXPECT_TRUE(agent.animator->GetBool("Open"));
    EXPECT_FALSE(agent.IsEnabled());
    EXPECT_FALSE(agent.NavigationAgent()->IsEnabled());
    EXPECT_NEAR(agent.GetTransform().GetPosition().y - before.y, 0.5f, 1e-4f);
    // The count stays at one over these 3 s: with the agent and its navigation off, no further
    // position joins its visits.
    Run(3.0);
    EXPECT_EQ(Visits("Agent").size(), 1u);
}

TEST_F(AgentPresentationTest, ACameraFacingObjectShowsTheCameraTheSameFace) {
    GameObject& eye = runtime.CreateGameObject("Main Camera");
    eye.SetTag("MainCamera");
    // The camera is turned and tilted at once, so a bubble that followed only one of the two
    // angles would fail.
    eye.GetTransform().SetPosition({10.0f, 20.0f, -15.0f});
    eye.GetTransform().LookAt({0.0f, 0.0f, 0.0f});
    eye.AddComponent<engine::render::Camera>();
    GameObject& bubble = runtime.CreateGameObject("Bubble");
    // The bubble stands off the camera's line of sight and gets no reference to the camera.
    // Turning towards the camera's position would give another direction than the camera's own, so
    // the test tells copying the orientation from looking at the camera.
    bubble.GetTransform().SetPosition({-3.0f, 2.0f, 4.0f});
    bubble.AddComponent<CameraFacing_text>();
    Run(0.1);
    EXPECT_LT(glm::distance(bubble.GetTransform().Forward(), eye.GetTransform().Forward()), 1e-4f);
    // Equal forward directions still leave the roll open; comparing the up directions settles it.
    EXPECT_LT(glm::distance(bubble.GetTransform().Up(), eye.GetTransform().Up()), 1e-4f);
}

}  // namespace
}  // namespace game::agents::testing

/*
 * Walks agents over a small navigation mesh and checks where they get to, how fast they move and
 * when they count as being on the mesh. The fixture holds a runtime with a navigation system and
 * one floor. A test adds walkers and obstacles, builds the mesh, sets a destination and then steps
 * frames to make the agent walk. Agents may be created before or after the build, but a
 * destination is accepted only while the agent is on a mesh. The last test asks the mesh itself
 * which points are joined.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavigationSystem.h"

namespace engine::nav {
namespace {

using math::Vector3;

// Distance on the ground plane: y is left out, so a small height difference between the mesh and
// the floor does not count.
float Flat(const Vector3& a, const Vector3& b) {
    return glm::length(math::Vector2(a.x - b.x, a.z - b.z));
}

// A 20 x 20 m floor at y = 0 around the origin, stepped at 30 frames a second.
class NavMeshAgentTest : public ::testing::Test {
protected:
    NavMeshAgentTest()
        : nav(runtime.AddSystem(std::make_unique<NavigationSystem>(runtime.GetTime()))) {
        // A fixed step makes a frame count stand for a known stretch of game time, whatever the
        // speed of the machine.
        runtime.GetTime().SetFixedDeltaTime(1.0f / 30.0f);
        core::GameObject& floor = runtime.CreateGameObject("Floor");
        floor.AddComponent<NavMeshSurface>().SetSize({20.0f, 20.0f});
    }

    NavMeshAgent& Agent(const Vector3& position) {
        core::GameObject& object = runtime.CreateGameObject("Walker");
        object.GetTransform().SetPosition(position);
        return object.AddComponent<NavMeshAgent>();
    }

    // Frames until the agent is within 0.1 m of the point (at most the given seconds); true if
    // it got there.
    bool WalkTo(NavMeshAgent& agent, const Vector3& point, float seconds) {
        // The limit is in game time: 5 seconds allow 150 frames. The position is tested after each
        // frame, so at least one frame runs before the answer can be true.
        for (int frame = 0; frame < static_cast<int>(seconds * 30.0f); ++frame) {
            runtime.Frame();
            if (glm::length(agent.GetTransform().GetPosition() - point) < 0.1f) {
                return true;
            }
        }
        return false;
    }

    // Must be declared before nav: members are initialised in this order, and nav refers to the
    // system that the runtime takes over.
    core::Runtime runtime;
    NavigationSystem& nav;
};

TEST_F(NavMeshAgentTest, WalksAroundAnObstacleFacingItsVelocity) {
    core::GameObject& wall = runtime.CreateGameObject("Wall");
    wall.GetTransform().SetPosition({0, 1, 0});
    wall.AddComponent<NavMeshObstacle>().SetSize({12, 2, 1});  // x from -6 to 6
    // Start and goal share x = 1 on opposite sides of the wall, so the straight line between them
    // is blocked and the agent has to go round an end.
    NavMeshAgent& agent = Agent({1, 0, -5});
    EXPECT_FALSE(agent.IsOnNavMesh());  // no mesh yet
    // The agent was added before this build, so the build itself has to put it on the mesh.
    ASSERT_TRUE(nav.Build());
    ASSERT_TRUE(agent.IsOnNavMesh());
    EXPECT_NEAR(agent.GetTransform().GetPosition().y, 0.0f, 0.05f);

    const Vector3 goal(1, 0, 5);
    ASSERT_TRUE(agent.SetDestination(goal));
    float widest = 0.0f;
    float fastest = 0.0f;
    bool facedVelocity = false;
    // Ends just short of the goal at z = 5, or after 450 frames (15 seconds) if the agent gets
    // stuck.
    for (int frame = 0; frame < 30 * 15 && agent.GetTransform().GetPosition().z < 4.9f; ++frame) {
        runtime.Frame();
        const Vector3 at = agent.GetTransform().GetPosition();
        // The mesh keeps the agent's centre about a radius (0.5) from the wall; corners are cut
        // a little by simplification.
        const float gap = glm::length(math::Vector2(std::max(std::abs(at.x) - 6.0f, 0.0f),
                                                    std::max(std::abs(at.z) - 0.5f, 0.0f)));
        // The gap is measured to the wall's rectangle, corners included: at x 6.3, z 0.9 the
        // excesses are 0.3 and 0.4, so it is 0.5. Over the wall itself both are 0 and the check
        // fails.
        ASSERT_GT(gap, 0.3f) << "too close to the wall at x " << at.x << " z " << at.z;
        widest = std::max(widest, std::abs(at.x));
        const Vector3 velocity = agent.GetVelocity();
        fastest = std::max(fastest, glm::length(velocity));
        // The first 46 frames are skipped to give the agent time to turn, and the speed condition
        // keeps normalize away from a vector near zero. One well aligned frame is enough; 0.95 is
        // the cosine of about 18 degrees.
        if (frame > 45 && glm::length(velocity) > 1.0f) {
            const float alignment =
                glm::dot(agent.GetTransform().Forward(), glm::normalize(velocity));
            facedVelocity = facedVelocity || alignment > 0.95f;
        }
    }
    // The wall ends at x = 6, so a walk that passed through it near x = 1 would not get this wide.
    EXPECT_GT(widest, 6.4f);
    EXPECT_GT(fastest, 3.0f);
    EXPECT_LE(fastest, agent.GetSpeed() + 1e-3f);
    EXPECT_TRUE(facedVelocity);

    ASSERT_TRUE(WalkTo(agent, goal, 5.0f));
    // One more second, to show that the agent comes to rest at the goal and does not overshoot or
    // circle it.
    for (int i = 0; i < 30; ++i) {
        runtime.Frame();
    }
    EXPECT_LT(glm::length(agent.GetTransform().GetPosition() - goal), 0.1f);
    EXPECT_LT(glm::length(agent.GetVelocity()), 0.05f);
    EXPECT_LT(agent.GetRemainingDistance(), 0.1f);
}

TEST_F(NavMeshAgentTest, FollowsADestinationChangedMidWalk) {
    ASSERT_TRUE(nav.Build());
    NavMeshAgent& agent = Agent({0, 0, 0});
    const Vector3 first(8, 0, 0);
    ASSERT_TRUE(agent.SetDestination(first));
    // After one second the agent is moving but still well short of the goal 8 m away.
    for (int i = 0; i < 30; ++i) {
        runtime.Frame();
    }
    EXPECT_TRUE(agent.HasPath());
    EXPECT_GT(agent.GetRemainingDistance(), 2.0f);
    EXPECT_GT(agent.GetVelocity().x, 1.0f);

    const Vector3 second(-6, 0, -6);
    // Given without stopping first: the new destination replaces the one being walked to.
    ASSERT_TRUE(agent.SetDestination(second));
    ASSERT_TRUE(WalkTo(agent, second, 10.0f));
    // The two goals lie about 15.2 m apart on the ground, so an agent at the second is well over
    // 10 m from the first.
    EXPECT_GT(Flat(agent.GetTransform().GetPosition(), first), 10.0f);
}

TEST_F(NavMeshAgentTest, StopsAtItsStoppingDistance) {
    ASSERT_TRUE(nav.Build());
    NavMeshAgent& agent = Agent({-5, 0, 0});
    agent.SetStoppingDistance(2.0f);
    ASSERT_TRUE(agent.SetDestination({5, 0, 0}));
    for (int i = 0; i < 30 * 6; ++i) {
        runtime.Frame();
    }
    EXPECT_FALSE(agent.HasPath());
    // The goal is at x = 5 and the agent comes from the negative side, so stopping 2 m early
    // leaves it near x = 3.
    EXPECT_NEAR(agent.GetTransform().GetPosition().x, 3.0f, 0.3f);
}

TEST_F(NavMeshAgentTest, DisabledAgentStaysAndResumesWhenEnabled) {
    ASSERT_TRUE(nav.Build());
    NavMeshAgent& agent = Agent({0, 0, -5});
    const Vector3 goal(0, 0, 5);
    ASSERT_TRUE(agent.SetDestination(goal));
    // One frame of walking first, so that disabling interrupts a walk already under way.
    runtime.Frame();
    agent.SetEnabled(false);
    const Vector3 held = agent.GetTransform().GetPosition();
    for (int i = 0; i < 60; ++i) {
        runtime.Frame();
    }
    EXPECT_EQ(agent.GetTransform().GetPosition(), held);
    EXPECT_EQ(agent.GetVelocity(), Vector3(0.0f));
    EXPECT_FALSE(agent.IsOnNavMesh());
    // The refused call leaves the earlier destination as the one the agent resumes once enabled.
    EXPECT_FALSE(agent.SetDestination(goal));

    // Carried elsewhere while disabled, it walks on from there.
    agent.GetTransform().SetPosition({4, 0, -5});
    agent.SetEnabled(true);
    // Enabling takes the agent up where its transform now is, not where it was held.
    EXPECT_NEAR(agent.GetTransform().GetPosition().x, 4.0f, 1e-3f);
    EXPECT_TRUE(WalkTo(agent, goal, 8.0f));
}

TEST_F(NavMeshAgentTest, PlacementNeedsTheMesh) {
    NavMeshAgent& early = Agent({2, 0, 2});
    // The floor reaches only to x = 10, so this agent stays off the mesh even after the build.
    NavMeshAgent& far = Agent({50, 0, 0});
    EXPECT_FALSE(early.SetDestination({0, 0, 0}));
    ASSERT_TRUE(nav.Build());
    EXPECT_TRUE(early.IsOnNavMesh());
    EXPECT_FALSE(far.IsOnNavMesh());
    EXPECT_EQ(nav.ActiveAgentCount(), 1u);
    EXPECT_FALSE(early.SetDestination({0, 0, 40}));  // nowhere near the mesh
    // Warp can bring an agent onto the mesh that the build could not place.
    EXPECT_TRUE(far.Warp({9, 0, 9}));
    EXPECT_NEAR(Flat(far.GetTransform().GetPosition(), {9, 0, 9}), 0.0f, 0.01f);

    // A system of its own, separate from the fixture's, with nothing to build from: Build reports
    // failure.
    NavigationSystem empty(runtime.GetTime());
    EXPECT_FALSE(empty.Build());
}

TEST_F(NavMeshAgentTest, ClearingTheMeshStopsAgentsWhereTheyStand) {
    NavMeshAgent& agent = Agent({-5, 0, 0});
    ASSERT_TRUE(nav.Build());
    ASSERT_TRUE(agent.SetDestination({5, 0, 0}));
    for (int frame = 0; frame < 30; ++frame) {
        runtime.Frame();
    }
    nav.Clear();
    EXPECT_EQ(nav.GetNavMesh(), nullptr);
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_EQ(nav.ActiveAgentCount(), 0u);
    // Taken after Clear, so the frame that follows is the only chance for the agent to drift
    // without a mesh.
    const Vector3 stopped = agent.GetTransform().GetPosition();
    runtime.Frame();
    EXPECT_EQ(agent.GetTransform().GetPosition(), stopped);
    // A new build puts it back on and it walks on to the destination it kept.
    ASSERT_TRUE(nav.Build());
    EXPECT_TRUE(WalkTo(agent, {5, 0, 0}, 8.0f));
}

// Reachable means joined by a walk: across a wall's gap yes, onto a separate floor or far off
// the mesh no.
TEST_F(NavMeshAgentTest, ReachabilityFollowsTheConnectedPartsOfTheMesh) {
    core::GameObject& wall = runtime.CreateGameObject("Wall");
    wall.GetTransform().SetPosition({-2, 1, 0});
    // Centred at x = -2 and 16 m long, the wall runs from the floor's edge at -10 to 6, which
    // closes the western end.
    wall.AddComponent<NavMeshObstacle>().SetSize({16, 2, 1});  // a gap at x > 6
    core::GameObject& island = runtime.CreateGameObject("Island");
    // The island spans x 27 to 33 while the floor ends at 10, so no walk joins them.
    island.GetTransform().SetPosition({30, 0, 0});
    island.AddComponent<NavMeshSurface>().SetSize({6.0f, 6.0f});
    ASSERT_TRUE(nav.Build());
    const NavMesh& mesh = *nav.GetNavMesh();
    EXPECT_TRUE(mesh.IsReachable({0, 0, -5}, {0, 0, 5}));
    EXPECT_TRUE(mesh.IsReachable({-8, 0, -8}, {-8, 0, -8}));
    EXPECT_FALSE(mesh.IsReachable({0, 0, -5}, {30, 0, 0}));
    // Both points are on the island: a part cut off from the floor is still connected within
    // itself.
    EXPECT_TRUE(mesh.IsReachable({29, 0, 1}, {31, 0, -1}));
    EXPECT_FALSE(mesh.IsReachable({0, 0, -5}, {0, 0, 60}));
}

}  // namespace
}  // namespace engine::nav

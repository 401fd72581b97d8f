/*
 * Moves trigger cubes and a solid ball about in a small runtime and compares the callbacks that
 * follow, in their exact order, with a journal of strings. Zone and Ball both attach a Listener
 * that writes to the fixture's one journal, so entries from different objects can be compared in
 * sequence. A typical test places objects, runs a frame, compares the journal and clears it before
 * the next step. The physics world's pair count is checked beside the journal in some tests, so
 * that a pair cannot linger without being heard.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ITriggerListener.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

namespace engine::physics {
namespace {

using math::Vector3;
using Journal = std::vector<std::string>;

// Writes "Object.enter(Other)" and "Object.exit(Other)" for every callback it hears.
class Listener : public core::Behaviour, public ITriggerListener {
public:
    // The journal is held by reference and shared by the listeners of a test, so it has to outlive
    // them.
    explicit Listener(Journal& journal) : _journal(journal) {}

    // Optional hook that runs after the enter is written down, so whatever the hook destroys or
    // switches off shows up later in the journal than the enter itself.
    std::function<void(Collider&)> onEnter;

    void OnTriggerEnter(Collider& other) override {
        Note("enter", other);
        if (onEnter) {
            onEnter(other);
        }
    }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }

private:
    // Both names are copied into the text during the callback, so an entry stays readable after
    // its objects are destroyed.
    void Note(const char* what, Collider& other) {
        _journal.push_back(GetGameObject().GetName() + "." + what + "(" +
                           other.GetGameObject().GetName() + ")");
    }

    Journal& _journal;
};

class TriggerTest : public ::testing::Test {
protected:
    // The runtime takes ownership of the physics world and world only refers to it. Members
    // initialise in declaration order, so runtime must stay declared before world.
    TriggerTest() : world(runtime.AddSystem(std::make_unique<PhysicsWorld>())) {}

    // A 2 m trigger cube with a listener.
    core::GameObject& Zone(const std::string& name, const Vector3& position) {
        core::GameObject& zone = runtime.CreateGameObject(name);
        zone.GetTransform().SetPosition(position);
        // Size 2 puts each face 1 from the centre, so a ball of radius 0.5 on an axis reaches the
        // cube when its centre is closer than 1.5.
        zone.AddComponent<BoxCollider>().SetSize(Vector3(2.0f));
        zone.GetComponent<BoxCollider>()->SetIsTrigger(true);
        zone.AddComponent<Listener>(journal);
        return zone;
    }
    // A solid ball of radius 0.5 with a listener.
    core::GameObject& Ball(const Vector3& position) {
        core::GameObject& ball = runtime.CreateGameObject("Ball");
        ball.GetTransform().SetPosition(position);
        ball.AddComponent<SphereCollider>();
        ball.AddComponent<Listener>(journal);
        return ball;
    }

    Journal journal;  // outlives the runtime, whose shutdown still reports exits
    core::Runtime runtime;
    PhysicsWorld& world;
};

TEST_F(TriggerTest, BothSidesHearEnterOnceAndExitOnLeaving) {
    Zone("Zone", {0, 0, 0});
    core::GameObject& ball = Ball({0, 0, 5});
    runtime.Frame();
    EXPECT_TRUE(journal.empty());

    // Bounds overlap at the cube's corner, the shapes do not (corner gap 0.87 - 0.5).
    ball.GetTransform().SetPosition({1.5f, 1.5f, 1.5f});
    runtime.Frame();
    EXPECT_TRUE(journal.empty());

    // The ball's near side is at 1.4 - 0.5 = 0.9, inside the face at 1. The move to the centre and
    // the extra frame keep the overlap and must add no further enters.
    ball.GetTransform().SetPosition({1.4f, 0, 0});
    runtime.Frame();
    ball.GetTransform().SetPosition({0, 0, 0});
    runtime.Frame();
    runtime.Frame();
    EXPECT_EQ(journal, (Journal{"Zone.enter(Ball)", "Ball.enter(Zone)"}));
    EXPECT_EQ(world.TriggerPairCount(), 1u);

    journal.clear();
    ball.GetTransform().SetPosition({0, 0, -5});
    runtime.Frame();
    EXPECT_EQ(journal, (Journal{"Zone.exit(Ball)", "Ball.exit(Zone)"}));
    EXPECT_EQ(world.TriggerPairCount(), 0u);
}

TEST_F(TriggerTest, DisablingOrUntriggeringEndsThePair) {
    core::GameObject& zone = Zone("Zone", {0, 0, 0});
    core::GameObject& ball = Ball({0, 0, 0});
    runtime.Frame();
    journal.clear();

    ball.GetComponent<SphereCollider>()->SetEnabled(false);  // exit at once, both sides
    EXPECT_EQ(journal, (Journal{"Zone.exit(Ball)", "Ball.exit(Zone)"}));
    journal.clear();
    // Disabling ended the pair, so coming back in the same place counts as a new enter on both
    // sides.
    ball.GetComponent<SphereCollider>()->SetEnabled(true);
    runtime.Frame();
    EXPECT_EQ(journal, (Journal{"Zone.enter(Ball)", "Ball.enter(Zone)"}));

    // Two solid colliders never pair.
    journal.clear();
    zone.GetComponent<BoxCollider>()->SetIsTrigger(false);
    runtime.Frame();
    EXPECT_EQ(journal, (Journal{"Zone.exit(Ball)", "Ball.exit(Zone)"}));
    // One more frame with the two still overlapping shows that the pair does not form again
    // without a trigger.
    journal.clear();
    runtime.Frame();
    EXPECT_TRUE(journal.empty());

    // A disabled listener hears nothing; its object's other listeners still do.
    zone.GetComponent<BoxCollider>()->SetIsTrigger(true);
    // Only the listener is switched off; the ball's collider stays on, so the pair forms and the
    // zone still hears it.
    ball.GetComponent<Listener>()->SetEnabled(false);
    runtime.Frame();
    EXPECT_EQ(journal, (Journal{"Zone.enter(Ball)"}));
}

TEST_F(TriggerTest, ColliderDestroyedInsideEnterLeavesWithAnExit) {
    core::GameObject& zone = Zone("Zone", {0, 0, 0});
    core::GameObject& ball = Ball({0, 0, 5});
    // The Ref turns false once the ball is gone, so the test can check that without touching the
    // plain reference.
    core::Ref<core::GameObject> ballRef(&ball);
    zone.GetComponent<Listener>()->onEnter = [this](Collider& other) {
        runtime.Destroy(other.GetGameObject());
    };
    runtime.Frame();
    ball.GetTransform().SetPosition({0, 0, 0});
    runtime.Frame();
    // The ball, waiting for destruction, hears nothing more; the zone hears it go.
    EXPECT_FALSE(ballRef);
    EXPECT_EQ(journal, (Journal{"Zone.enter(Ball)", "Zone.exit(Ball)"}));
    EXPECT_EQ(world.TriggerPairCount(), 0u);
    EXPECT_EQ(world.ColliderCount(), 1u);
    // A further frame must not report the same exit again.
    runtime.Frame();
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(TriggerTest, ColliderSwitchedOffInsideEnterDropsItsOtherPendingEnters) {
    // Zones 0.4 apart, both reached by the ball between them.
    core::GameObject& first = Zone("First", {-1.2f, 0, 0});
    Zone("Second", {1.2f, 0, 0});
    core::GameObject& ball = Ball({0, 0, 0});
    first.GetComponent<Listener>()->onEnter = [](Collider& other) {
        // This runs in the first of four enters. The other three are dropped, and only First,
        // which had heard an enter, gets an exit.
        other.GetGameObject().SetActive(false);
    };
    runtime.Frame();
    EXPECT_EQ(journal, (Journal{"First.enter(Ball)", "First.exit(Ball)"}));

    journal.clear();
    // Without this the ball would be switched off again at its first enter.
    first.GetComponent<Listener>()->onEnter = nullptr;
    ball.SetActive(true);
    runtime.Frame();
    EXPECT_EQ(journal, (Journal{"First.enter(Ball)", "Ball.enter(First)", "Second.enter(Ball)",
                                "Ball.enter(Second)"}));
}

TEST_F(TriggerTest, TwoTriggersHearEachOtherLowerIdFirst) {
    core::GameObject& a = Zone("A", {0, 0, 0});
    // A ends at x = 1 and B begins at 0.5, so they overlap by 0.5. A was created first and hears
    // first, on exit as well as on enter.
    Zone("B", {1.5f, 0, 0});
    runtime.Frame();
    EXPECT_EQ(journal, (Journal{"A.enter(B)", "B.enter(A)"}));
    journal.clear();
    runtime.Destroy(*a.GetComponent<BoxCollider>());  // the object stays and hears the exit
    runtime.Frame();
    EXPECT_EQ(journal, (Journal{"A.exit(B)", "B.exit(A)"}));
}

}  // namespace
}  // namespace engine::physics

/*
 * Checks ray queries against colliders that the physics world mirrors from game objects. The
 * fixture adds a PhysicsWorld to a runtime, and the tests place colliders along the Z axis and
 * cast from the origin, so expected distances can be worked out from positions and sizes. Order of
 * hits, filtering by layer, trigger and distance, and the shape of scaled or rotated colliders
 * come first. The later tests cover when changes to transforms, activity and layers become visible
 * to a cast, and what a ray that starts inside a collider reports.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

namespace engine::physics {
namespace {

using math::Vector3;

class RaycastTest : public ::testing::Test {
protected:
    // The world is handed over to the runtime, and the fixture keeps only a reference to it.
    RaycastTest() : world(runtime.AddSystem(std::make_unique<PhysicsWorld>())) {}

    // The box keeps its default size, an edge of 1, so its near face lies 0.5 in front of the
    // given position on an axis-aligned ray.
    BoxCollider& Box(const std::string& name, const Vector3& position, int layer = 0) {
        core::GameObject& object = runtime.CreateGameObject(name);
        object.GetTransform().SetPosition(position);
        object.SetLayer(layer);
        return object.AddComponent<BoxCollider>();
    }

    std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> names;
        for (const RaycastHit& hit : hits) {
            names.push_back(hit.collider->GetGameObject().GetName());
        }
        return names;
    }

    // Must be declared before world: members are initialized in this order, and world is bound to
    // a system that the runtime creates.
    core::Runtime runtime;
    PhysicsWorld& world;
};

TEST_F(RaycastTest, HitsComeNearestFirstThroughTheLayerMask) {
    // Made out of distance order, so that creation order cannot pass for sorting.
    Box("Far", {0, 0, 30});
    Box("Ignored", {0, 0, 5}, PhysicsWorld::IgnoreRaycastLayer);
    Box("Near", {0, 0, 10});
    Box("Ground", {0, 0, 20}, 8);
    Box("Zone", {0, 0, 25}).SetIsTrigger(true);
    // At x = 3 this box spans 2.5 to 3.5, so a ray along x = 0 passes it by and it appears in no
    // expected list.
    Box("Aside", {3, 0, 15});

    using List = std::vector<std::string>;
    struct Case {
        uint32_t mask;
        float maxDistance;
        TriggerQuery triggers;
        List expected;
    };
    // The near faces on the ray are at 4.5, 9.5, 19.5, 24.5 and 29.5. The limits of 19.6 and 19.4
    // lie on either side of Ground's face, which shows that the limit applies to the surface and
    // not to the centre at 20. Zone is a trigger and drops out only with TriggerQuery::Ignore, and
    // an empty mask hits nothing.
    const Case cases[] = {
        {PhysicsWorld::DefaultRaycastLayers,
         PhysicsWorld::Infinity,
         TriggerQuery::Collide,
         {"Near", "Ground", "Zone", "Far"}},
        {PhysicsWorld::AllLayers,
         PhysicsWorld::Infinity,
         TriggerQuery::Collide,
         {"Ignored", "Near", "Ground", "Zone", "Far"}},
        {1u << 8, PhysicsWorld::Infinity, TriggerQuery::Collide, {"Ground"}},
        {PhysicsWorld::DefaultRaycastLayers, 19.6f, TriggerQuery::Collide, {"Near", "Ground"}},
        {PhysicsWorld::DefaultRaycastLayers, 19.4f, TriggerQuery::Collide, {"Near"}},
        {PhysicsWorld::DefaultRaycastLayers,
         PhysicsWorld::Infinity,
         TriggerQuery::Ignore,
         {"Near", "Ground", "Far"}},
        {0u, PhysicsWorld::Infinity, TriggerQuery::Collide, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mask " << c.mask << " max " << c.maxDistance);
        EXPECT_EQ(Names(world.RaycastAll({0, 0, 0}, {0, 0, 1}, c.maxDistance, c.mask, c.triggers)),
                  c.expected);
    }

    RaycastHit hit;
    // The direction has length 2, but the distance below is still 9.5 in world units, so the
    // length of the direction must not scale the result.
    ASSERT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 2}, hit));
    EXPECT_EQ(hit.collider->GetGameObject().GetName(), "Near");
    EXPECT_FLOAT_EQ(hit.distance, 9.5f);
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, -1}, hit));
}

TEST_F(RaycastTest, EqualDistancesComeInInstanceIdOrder) {
    // Six boxes in one place: the broadphase may visit them in any order.
    std::vector<int64_t> ids;
    for (int i = 0; i < 6; ++i) {
        ids.push_back(Box("Box" + std::to_string(i), {0, 0, 10}).GetInstanceID());
    }
    const std::vector<RaycastHit> hits = world.RaycastAll({0, 0, 0}, {0, 0, 1});
    ASSERT_EQ(hits.size(), 6u);
    for (size_t i = 0; i < hits.size(); ++i) {
        EXPECT_FLOAT_EQ(hits[i].distance, 9.5f);
        // The ids were collected in the order of creation, so this also expects later colliders to
        // have higher ids.
        EXPECT_EQ(hits[i].collider->GetInstanceID(), ids[i]);
    }
    RaycastHit nearest;
    ASSERT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 1}, nearest));
    // A single cast must settle the tie the same way and return the first entry of the full list.
    EXPECT_EQ(nearest.collider->GetInstanceID(), ids.front());
}

TEST_F(RaycastTest, ShapesFollowCentreScaleAndRotation) {
    struct Case {
        const char* name;
        float expectedDistance;
        Vector3 expectedNormal;
    };
    core::GameObject& box = runtime.CreateGameObject("ScaledBox");
    box.GetTransform().SetPosition({0, 0, 10});
    box.GetTransform().SetLocalScale({1, 1, 4});
    // The offset is scaled along with the box: local z from -0.25 to 0.75 becomes -1 to 3 at a
    // scale of 4, which is 9 to 13 in the world.
    box.AddComponent<BoxCollider>().SetCenter({0, 0, 0.25f});  // local z from 0.25 - 0.5

    core::GameObject& sphere = runtime.CreateGameObject("Sphere");
    sphere.GetTransform().SetPosition({0, 0, 10});
    sphere.GetTransform().SetLocalScale({1, 3, 1});  // radius grows by the largest factor
    sphere.AddComponent<SphereCollider>().SetRadius(1.0f);

    core::GameObject& capsule = runtime.CreateGameObject("Capsule");
    capsule.GetTransform().SetPosition({0, 0, 10});
    capsule.GetTransform().SetEulerAngles({0, 90, 0});  // local X now runs along world -Z
    CapsuleCollider& capsuleCollider = capsule.AddComponent<CapsuleCollider>();
    capsuleCollider.SetDirection(CapsuleCollider::Direction::X);
    capsuleCollider.SetRadius(0.5f);
    // The height counts from tip to tip with the caps included, so half of it, 3, reaches from the
    // centre to each tip.
    capsuleCollider.SetHeight(6.0f);

    const Case cases[] = {
        {"ScaledBox", 9.0f, {0, 0, -1}},  // face at 10 + 4 * (0.25 - 0.5)
        {"Sphere", 7.0f, {0, 0, -1}},
        {"Capsule", 7.0f, {0, 0, -1}},  // tip at 10 - 3
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* other : {"ScaledBox", "Sphere", "Capsule"}) {
            // The three shapes share one position, so only the one under test may be active. Find
            // has to return objects that an earlier round switched off, since its result is used
            // without a null check.
            runtime.GetActiveScene().Find(other)->SetActive(std::string(other) == c.name);
        }
        RaycastHit hit;
        ASSERT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 1}, hit));
        EXPECT_EQ(hit.collider->GetGameObject().GetName(), c.name);
        EXPECT_NEAR(hit.distance, c.expectedDistance, 1e-3f);
        EXPECT_NEAR(hit.point.z, c.expectedDistance, 1e-3f);
        EXPECT_NEAR(glm::length(hit.normal - c.expectedNormal), 0.0f, 1e-3f);
    }
    // The capsule's sideways extent is its radius, from any side.
    RaycastHit side;
    // The loop ends on the capsule, so it is the only active shape here. The ray covers 5 units to
    // the axis, less the radius of 0.5.
    ASSERT_TRUE(world.Raycast({-5, 0, 10}, {1, 0, 0}, side));
    EXPECT_NEAR(side.distance, 4.5f, 1e-3f);
}

TEST_F(RaycastTest, MirrorsFollowTransformsAtTheSimulationStep) {
    BoxCollider& box = Box("Mover", {0, 0, 10});
    RaycastHit hit;
    ASSERT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 1}, hit));

    box.GetTransform().SetPosition({0, 0, 20});
    // The cast still sees the old place, as moving a transform does not update the physics world
    // by itself. The frame that follows brings the new position over.
    EXPECT_NEAR(world.RaycastAll({0, 0, 0}, {0, 0, 1}).at(0).distance, 9.5f, 1e-4f);
    runtime.Frame();
    EXPECT_NEAR(world.RaycastAll({0, 0, 0}, {0, 0, 1}).at(0).distance, 19.5f, 1e-4f);

    // Moving a parent moves the child's collider too.
    core::GameObject& parent = runtime.CreateGameObject("Parent");
    // The parent is still at the origin, so the box stays at z = 20 until the parent moves by -10
    // and carries it to 10.
    box.GetTransform().SetParent(&parent.GetTransform());
    parent.GetTransform().SetPosition({0, 0, -10});
    // Brings the moved transforms over at once, without running a frame.
    world.SyncTransforms();
    EXPECT_NEAR(world.RaycastAll({0, 0, 0}, {0, 0, 1}).at(0).distance, 9.5f, 1e-4f);

    // Unlike a move, switching a collider off or on takes effect without a frame or a sync, both
    // on the component itself and through an inactive parent.
    box.SetEnabled(false);
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(world.ColliderCount(), 0u);
    box.SetEnabled(true);
    parent.SetActive(false);
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}, hit));
    parent.SetActive(true);
    EXPECT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 1}, hit));

    // Layers are read at cast time.
    box.GetGameObject().SetLayer(PhysicsWorld::IgnoreRaycastLayer);
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}, hit));
}

TEST_F(RaycastTest, RayFromInsideAColliderMissesIt) {
    Box("Around", {0, 0, 0});
    Box("Ahead", {0, 0, 10});
    // The origin lies within Around, which spans -0.5 to 0.5, so that box gives no hit at all, not
    // even one at distance 0, and does not hide the box behind it.
    EXPECT_EQ(Names(world.RaycastAll({0, 0, 0}, {0, 0, 1})), std::vector<std::string>{"Ahead"});
}

}  // namespace
}  // namespace engine::physics

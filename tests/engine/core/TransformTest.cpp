/*
 * Builds small transform hierarchies and checks world poses, reparenting and inherited activity,
 * then the Euler and look rotation helpers. A child's world pose is its local pose with the
 * parent's scale, rotation and position applied, and setting a world position works back to the
 * local one. Vectors are compared with a tolerance because rotations leave rounding errors.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine::core {
namespace {

using math::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

struct TransformFixture : ::testing::Test {
    Runtime runtime;
    // Each reference is made from the member above it, so the order of declaration matters.
    Scene& scene = runtime.GetActiveScene();
    Transform& parent = scene.CreateGameObject("Parent").GetTransform();
    Transform& child = scene.CreateGameObject("Child", &parent).GetTransform();
};

TEST_F(TransformFixture, WorldPoseComposesDownTheHierarchy) {
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalEulerAngles({0, 90, 0});
    parent.SetLocalScale(Vector3(2.0f));
    child.SetLocalPosition({0, 0, 1});

    // +Z turned 90 degrees about Y points along +X; the parent's scale doubles the offset.
    ExpectNear(child.GetPosition(), {12, 0, 0});
    ExpectNear(child.Forward(), {1, 0, 0});
    ExpectNear(child.GetLossyScale(), Vector3(2.0f));
    ExpectNear(parent.InverseTransformPoint(child.GetPosition()), {0, 0, 1});

    // Moving the parent moves the cached world pose of the child.
    parent.SetLocalPosition({0, 5, 0});
    // The child's offset from its parent is still (2, 0, 0), now added to (0, 5, 0).
    ExpectNear(child.GetPosition(), {2, 5, 0});
    child.SetPosition({0, 0, 0});
    // Relative to the parent the origin is (0, -5, 0). The turn about Y leaves that unchanged, and
    // dividing by the scale 2 gives -2.5.
    ExpectNear(child.GetLocalPosition(), {0, -2.5f, 0});
}

TEST_F(TransformFixture, ReparentingKeepsTheWorldPoseOrTheLocalOneOnRequest) {
    parent.SetLocalPosition({3, 0, 0});
    Transform& other = scene.CreateGameObject("Other").GetTransform();
    other.SetLocalPosition({0, 0, 7});
    child.SetLocalPosition({1, 0, 0});

    child.SetParent(&other);
    // The world position stays at 3 + 1 = 4 on X, so the local position under the new parent at
    // (0, 0, 7) becomes (4, 0, -7).
    ExpectNear(child.GetPosition(), {4, 0, 0});
    EXPECT_EQ(other.ChildCount(), 1u);
    EXPECT_EQ(parent.ChildCount(), 0u);

    child.SetParent(&parent, false);
    ExpectNear(child.GetPosition(), {3 + 4 - 0, 0, -7});  // local values kept: (4, 0, -7)

    // A transform cannot become a child of its own descendant.
    EXPECT_FALSE(parent.SetParent(&child));
    EXPECT_EQ(parent.GetParent(), nullptr);
}

TEST_F(TransformFixture, ChildrenUnderAnInactiveParentFollowIt) {
    Transform& loose = scene.CreateGameObject("Loose").GetTransform();
    parent.GetGameObject().SetActive(false);
    loose.SetParent(&parent);
    EXPECT_FALSE(loose.GetGameObject().ActiveInHierarchy());
    loose.SetParent(nullptr);
    // Only the parent was switched off, so the object is active again as soon as it becomes a
    // root.
    EXPECT_TRUE(loose.GetGameObject().ActiveInHierarchy());
}

TEST(EulerTest, DegreesRoundTripThroughQuaternions) {
    const Vector3 cases[] = {{0, 0, 0},   {30, 0, 0},    {0, 45, 0},  {0, 0, 60},
                             {10, 20, 30}, {80, 170, 350}, {300, 10, 5}};
    for (const Vector3& degrees : cases) {
        const Vector3 back = math::ToEulerDegrees(math::EulerDegrees(degrees));
        const math::Quaternion a = math::EulerDegrees(degrees);
        const math::Quaternion b = math::EulerDegrees(back);
        // Two quaternions of opposite sign describe the same rotation, hence the absolute value.
        // Rotations are compared instead of angles, as different angles can give the same
        // rotation.
        EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5f)
            << degrees.x << " " << degrees.y << " " << degrees.z;
        EXPECT_GE(back.x, 0.0f);
        EXPECT_LT(back.y, 360.0f);
    }
    // Z is applied first, then X, then Y: Z=90 then Y=90 sends +X to +Y... then stays +Y.
    const Vector3 turned = math::EulerDegrees({0, 90, 90}) * Vector3(1, 0, 0);
    ExpectNear(turned, {0, 1, 0});
}

TEST(EulerTest, LookRotationFacesTheTarget) {
    ExpectNear(math::LookRotation({1, 0, 0}) * Vector3(0, 0, 1), {1, 0, 0});
    // Straight down is parallel to the Y axis, where a cross product with that axis gives zero, so
    // this direction is an edge case.
    ExpectNear(math::LookRotation({0, -1, 0}) * Vector3(0, 0, 1), {0, -1, 0});
}

}  // namespace
}  // namespace engine::core

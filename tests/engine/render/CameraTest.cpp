#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"

namespace engine::render {
namespace {

using math::Vector2;
using math::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct CameraFixture : ::testing::Test {
    core::Runtime runtime;
    Camera& camera = MakeCamera();

    Camera& MakeCamera() {
        Camera& made = runtime.CreateGameObject("Camera").AddComponent<Camera>();
        made.SetPixelSize(800, 600);
        return made;
    }
};

TEST_F(CameraFixture, ScreenCentreLooksAlongForwardAndScreenYGrowsDownwards) {
    camera.GetTransform().SetPosition({0, 10, -10});
    camera.GetTransform().SetEulerAngles({45, 0, 0});  // looking down at the origin

    const math::Ray centre = camera.ScreenPointToRay(Vector2(400, 300));
    ExpectNear(centre.direction, camera.GetTransform().Forward());
    ExpectNear(centre.origin, camera.GetTransform().GetPosition() +
                                  camera.GetTransform().Forward() * camera.GetNearClipPlane());
    ExpectNear(camera.WorldToScreenPoint({0, 0, 0}), {400, 300, std::sqrt(200.0f)});

    // World +X is screen right; a point higher up is nearer the top of the screen.
    EXPECT_GT(camera.WorldToScreenPoint({1, 0, 0}).x, 400.0f);
    EXPECT_LT(camera.WorldToScreenPoint({0, 1, 0}).y, 300.0f);
    // The top-left pixel's ray points up and left of forward.
    const math::Ray corner = camera.ScreenPointToRay(Vector2(0, 0));
    EXPECT_LT(glm::dot(corner.direction, camera.GetTransform().Right()), 0.0f);
    EXPECT_GT(glm::dot(corner.direction, camera.GetTransform().Up()), 0.0f);
}

TEST_F(CameraFixture, PerspectiveEdgesMatchTheFieldOfView) {
    camera.SetFieldOfView(90.0f);
    // With a 90 degree vertical view, a point at height d and depth d is on the top edge.
    ExpectNear(camera.WorldToScreenPoint({0, 5, 5}), {400, 0, 5});
    const float halfWidth = 5.0f * camera.Aspect();
    ExpectNear(camera.WorldToScreenPoint({-halfWidth, -5, 5}), {0, 600, 5});
    // Behind the camera the depth is negative.
    EXPECT_LT(camera.WorldToScreenPoint({0, 0, -3}).z, 0.0f);
}

TEST_F(CameraFixture, OrthographicRaysAreParallelAndSpanTheSize) {
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(4.0f);
    camera.GetTransform().SetPosition({2, 3, 0});
    const math::Ray top = camera.ScreenPointToRay(Vector2(400, 0));
    const math::Ray left = camera.ScreenPointToRay(Vector2(0, 300));
    ExpectNear(top.direction, {0, 0, 1});
    ExpectNear(left.direction, {0, 0, 1});
    ExpectNear(top.origin, {2, 7, camera.GetNearClipPlane()});
    ExpectNear(left.origin, {2 - 4 * camera.Aspect(), 3, camera.GetNearClipPlane()});
    // Distance does not shrink anything.
    EXPECT_NEAR(camera.WorldToScreenPoint({2, 7, 50}).y, 0.0f, 1e-3f);
}

TEST_F(CameraFixture, ScreenPointAndRayRoundTrip) {
    struct Case {
        bool orthographic;
        Vector3 position;
        Vector3 euler;
        Vector3 world;
    };
    const Case cases[] = {
        {false, {0, 0, 0}, {0, 0, 0}, {3, -2, 10}},    {false, {5, 12, -8}, {50, 30, 0}, {4, 1, 2}},
        {false, {0, 1, 0}, {0, 200, 10}, {-3, 0, -9}}, {true, {0, 20, 0}, {90, 0, 0}, {3, 0, -2}},
        {true, {-4, 6, 2}, {30, -60, 0}, {-8, 1, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "position " << c.position.x << "," << c.position.y << "," << c.position.z);
        camera.SetOrthographic(c.orthographic);
        camera.GetTransform().SetPosition(c.position);
        camera.GetTransform().SetEulerAngles(c.euler);
        const Vector3 screen = camera.WorldToScreenPoint(c.world);
        ASSERT_GT(screen.z, 0.0f);
        const math::Ray ray = camera.ScreenPointToRay(Vector2(screen));
        // The ray reaches the point at the point's depth along forward.
        const float along = glm::dot(c.world - ray.origin, ray.direction);
        ExpectNear(ray.GetPoint(along), c.world, 1e-2f);
    }
}

}  // namespace
}  // namespace engine::render

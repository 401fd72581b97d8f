/*
 * Checks the component that turns a point layout in local space into a path in world space. The
 * tests make a curve on a fresh runtime, change its layout or its transform, and then ask Path()
 * again to measure the result. Because lengths, points and directions come from a new Path() call
 * after each change, a path left over from an earlier state shows up as a wrong number.
 */
#include "engine/path/BezierCurve.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine::path {
namespace {

using math::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class BezierCurveTest : public ::testing::Test {
protected:
    // The yaw is in degrees about Y. The object is created in the fixture's runtime, so the curve
    // is used by reference and not deleted by the test.
    BezierCurve& Make(const Vector3& position, float yaw) {
        core::GameObject& object = runtime.CreateGameObject("Curve");
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetEulerAngles({0.0f, yaw, 0.0f});
        return object.AddComponent<BezierCurve>();
    }

    core::Runtime runtime;
};

TEST_F(BezierCurveTest, AnchorsInLocalSpaceGiveAWorldPathThatFollowsTheObject) {
    BezierCurve& curve = Make({5, 0, 0}, 90.0f);
    curve.SetAnchors({{0, 0, 0}, {0, 0, 4}, {0, 0, 10}});
    EXPECT_NEAR(curve.Path().Length(), 10.0f, 1e-3f);
    // Local +Z is world +X once turned by 90 degrees.
    ExpectNear(curve.Path().GetPointAtDistance(0.0f, EndOfPathInstruction::Stop), {5, 0, 0});
    ExpectNear(curve.Path().GetPointAtDistance(10.0f, EndOfPathInstruction::Stop), {15, 0, 0});
    ExpectNear(curve.Path().GetDirectionAtDistance(3.0f), {1, 0, 0});

    curve.GetTransform().SetPosition({0, 2, 0});
    // The yaw of 90 degrees is still in force, so 4 units along local Z end up at x = 4, raised by
    // the new height of 2.
    ExpectNear(curve.Path().GetPointAtDistance(4.0f, EndOfPathInstruction::Stop), {4, 2, 0});
    curve.GetTransform().SetLocalScale({2, 2, 2});
    EXPECT_NEAR(curve.Path().Length(), 20.0f, 1e-2f);
}

TEST_F(BezierCurveTest, AFullPointLayoutIsUsedInsteadOfTheAnchors) {
    BezierCurve& curve = Make({0, 0, 0}, 0.0f);
    curve.SetAnchors({{0, 0, 0}, {0, 0, 10}});
    EXPECT_NEAR(curve.Path().Length(), 10.0f, 1e-3f);
    // Four points form one cubic segment, here a straight 3 units. A path still built from the
    // anchors would measure 10.
    curve.SetPoints({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    EXPECT_NEAR(curve.Path().Length(), 3.0f, 1e-3f);
    ExpectNear(curve.Path().GetPointAtDistance(3.0f, EndOfPathInstruction::Stop), {3, 0, 0});
}

// The local curve is kept between moves: a change of the layout after a move must still reach
// the path, and a path carried back to where it was is the one it was.
TEST_F(BezierCurveTest, LayoutChangesAfterAMoveReachThePath) {
    BezierCurve& curve = Make({0, 0, 0}, 0.0f);
    curve.SetAnchors({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}});
    const float open = curve.Path().Length();
    const int points = curve.Path().NumPoints();
    curve.GetTransform().SetPosition({0, 3, 0});
    EXPECT_NEAR(curve.Path().Length(), open, 1e-3f);
    curve.SetIsClosed(true);
    const float closed = curve.Path().Length();
    // The added segment runs from (10, 0, 10) back to (0, 0, 0), which is at least 14.1 units, so
    // a margin of 10 leaves room for closing to reshape the other segments.
    EXPECT_GT(closed, open + 10.0f);
    EXPECT_TRUE(curve.Path().IsClosed());
    ExpectNear(curve.Path().GetPointAtDistance(0.0f), {0, 3, 0});
    curve.GetTransform().SetPosition({0, 0, 0});
    EXPECT_NEAR(curve.Path().Length(), closed, 1e-3f);
    curve.SetIsClosed(false);
    EXPECT_NEAR(curve.Path().Length(), open, 1e-3f);
    EXPECT_EQ(curve.Path().NumPoints(), points);
    EXPECT_FALSE(curve.Path().IsClosed());
}

TEST_F(BezierCurveTest, DataThatMakeNoCurveGiveAnEmptyPathAndOneWarning) {
    core::LogCapture log;
    BezierCurve& curve = Make({1, 1, 1}, 0.0f);
    curve.SetAnchors({{0, 0, 0}});
    EXPECT_EQ(curve.Path().Length(), 0.0f);
    // The path is asked for again after a move; a warning on both attempts would make the count
    // below 2.
    curve.GetTransform().SetPosition({2, 2, 2});
    EXPECT_EQ(curve.Path().Length(), 0.0f);
    EXPECT_EQ(log.Texts(core::LogLevel::Warning).size(), 1u);
}

}  // namespace
}  // namespace engine::path

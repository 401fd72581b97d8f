/*
 * Checks the sampling of a Bezier path into vertices and the queries by distance that run on them.
 * Three helper shapes with known geometry, a line, a quarter circle and a full circle, supply the
 * expected numbers, so results are compared with formulas instead of stored output. The tests go
 * from length and vertex count to points, directions, rotations and normals, then to the reverse
 * query from a point to a distance. The last test covers paths that have no length at all.
 */
#include "engine/path/VertexPath.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine::path {
namespace {

using math::Quaternion;
using math::Vector3;

constexpr float Kappa = 0.5522847f;  // control distance of a cubic quarter circle, per radius

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Ten units along +Z with the controls on the line.
BezierPath Straight() {
    return BezierPath({{0, 0, 0}, {0, 0, 3}, {0, 0, 7}, {0, 0, 10}}, false);
}

// A quarter circle of radius 10 in the ground plane from (0, 0, 0) heading +Z, turning right to
// (10, 0, 10) heading +X.
BezierPath QuarterCircle() {
    const float r = 10.0f;
    // With radius 10 the controls are about (0, 0, 5.52) and (4.48, 0, 10), each 5.52 from its
    // anchor along the tangent there.
    return BezierPath({{0, 0, 0}, {0, 0, r * Kappa}, {r - r * Kappa, 0, r}, {r, 0, r}}, false);
}

// Four quarter circles of radius 5 around the origin, clockwise seen from above.
BezierPath Circle() {
    const float r = 5.0f;
    const float k = r * Kappa;
    // Twelve points on a closed path are four segments. The first anchor is not repeated, since
    // the last segment returns to it.
    return BezierPath({{-r, 0, 0},
                       {-r, 0, k},
                       {-k, 0, r},
                       {0, 0, r},
                       {k, 0, r},
                       {r, 0, k},
                       {r, 0, 0},
                       {r, 0, -k},
                       {k, 0, -r},
                       {0, 0, -r},
                       {-k, 0, -r},
                       {-r, 0, -k}},
                      true);
}

TEST(VertexPathTest, StraightSegmentHasItsLengthAndPointsAlongIt) {
    const VertexPath path(Straight());
    EXPECT_NEAR(path.Length(), 10.0f, 1e-4f);
    EXPECT_EQ(path.NumPoints(), 2);  // a straight line needs no vertices between its ends
    for (const float d : {0.0f, 2.5f, 5.0f, 9.99f}) {
        ExpectNear(path.GetPointAtDistance(d, EndOfPathInstruction::Stop), Vector3(0, 0, d));
        ExpectNear(path.GetDirectionAtDistance(d, EndOfPathInstruction::Stop), Vector3(0, 0, 1));
    }
}

TEST(VertexPathTest, QuarterCircleLengthAndPointsFollowTheArc) {
    const VertexPath path(QuarterCircle());
    EXPECT_NEAR(path.Length(), 10.0f * 3.14159265f / 2.0f, 0.01f);
    EXPECT_GT(path.NumPoints(), 10);
    for (int i = 0; i <= 8; ++i) {
        const float d = path.Length() * static_cast<float>(i) / 8.0f;
        // Points lie on the circle around (10, 0, 0) at the angle their distance gives.
        const Vector3 point = path.GetPointAtDistance(d, EndOfPathInstruction::Stop);
        // The distance to the centre and the place along the arc are checked apart: a point can
        // lie on the circle and still be at the wrong distance from the start. The second check
        // has the looser tolerance.
        EXPECT_NEAR(glm::length(point - Vector3(10, 0, 0)), 10.0f, 0.01f) << "at " << d;
        const float angle = d / 10.0f;
        // Half way along, for example, the angle is about 0.785 and the expected point about
        // (2.93, 0, 7.07).
        ExpectNear(point, Vector3(10.0f - 10.0f * std::cos(angle), 0, 10.0f * std::sin(angle)),
                   0.05f);
    }
    ExpectNear(path.GetPointAtDistance(path.Length(), EndOfPathInstruction::Stop), {10, 0, 10});
}

TEST(VertexPathTest, CoarserAngleErrorGivesFewerVertices) {
    const VertexPath fine(QuarterCircle(), 0.3f);
    const VertexPath coarse(QuarterCircle(), 10.0f);
    EXPECT_LT(coarse.NumPoints(), fine.NumPoints());
    EXPECT_GE(coarse.NumPoints(), 9);  // 90 degrees in steps of at most 10
    // Chords cut the arc short, but only slightly: nine chords of 10 degrees add up to 20 * sin(5
    // degrees) * 9, about 15.69, against 15.71 for the true arc.
    EXPECT_NEAR(coarse.Length(), fine.Length(), 0.05f);
}

TEST(VertexPathTest, CumulativeDistancesRiseToTheLength) {
    const VertexPath path(QuarterCircle());
    EXPECT_EQ(path.GetCumulativeDistance(0), 0.0f);
    for (int i = 1; i < path.NumPoints(); ++i) {
        // Distances are sums of the straight lines between vertices, so each step must equal the
        // gap between its two points and the last sum must equal Length().
        EXPECT_NEAR(path.GetCumulativeDistance(i) - path.GetCumulativeDistance(i - 1),
                    glm::length(path.GetPoint(i) - path.GetPoint(i - 1)), 1e-4f);
    }
    EXPECT_FLOAT_EQ(path.GetCumulativeDistance(path.NumPoints() - 1), path.Length());
}

TEST(VertexPathTest, EndOfPathInstructionsMapDistancesBeyondTheEnds) {
    const VertexPath path(Straight());
    struct Case {
        EndOfPathInstruction end;
        float distance;
        float expectedZ;
    };
    // On a length of 10, Loop wraps by 10, so -3 becomes 7 and 25 becomes 5. Reverse repeats every
    // 20 and runs back in the second half, so 12 becomes 20 - 12 = 8, 21 becomes 1 and -3 becomes
    // 3. Stop clamps to 0 and 10. Reverse at exactly 10 must stay at the far end.
    const Case cases[] = {
        {EndOfPathInstruction::Loop, 12.0f, 2.0f},     {EndOfPathInstruction::Loop, -3.0f, 7.0f},
        {EndOfPathInstruction::Loop, 25.0f, 5.0f},     {EndOfPathInstruction::Reverse, 12.0f, 8.0f},
        {EndOfPathInstruction::Reverse, 21.0f, 1.0f},  {EndOfPathInstruction::Reverse, -3.0f, 3.0f},
        {EndOfPathInstruction::Reverse, 10.0f, 10.0f}, {EndOfPathInstruction::Stop, 12.0f, 10.0f},
        {EndOfPathInstruction::Stop, -3.0f, 0.0f},     {EndOfPathInstruction::Stop, 4.0f, 4.0f},
    };
    for (const Case& c : cases) {
        ExpectNear(path.GetPointAtDistance(c.distance, c.end), Vector3(0, 0, c.expectedZ));
    }
}

TEST(VertexPathTest, ClosedPathLoopsSmoothlyThroughItsStart) {
    const VertexPath path(Circle());
    EXPECT_TRUE(path.IsClosed());
    EXPECT_NEAR(path.Length(), 2.0f * 3.14159265f * 5.0f, 0.02f);
    // The last vertex of a closed path repeats the first, so that the stretch back to the start
    // has both its ends and counts towards the length.
    ExpectNear(path.GetPoint(path.NumPoints() - 1), path.GetPoint(0), 1e-5f);
    // No end instruction is passed here, so this also relies on the default carrying distances
    // past the end round to the start.
    ExpectNear(path.GetPointAtDistance(path.Length() + 1.0f), path.GetPointAtDistance(1.0f), 1e-4f);
    ExpectNear(path.GetDirectionAtDistance(path.Length() - 1e-3f),
               path.GetDirectionAtDistance(0.0f), 1e-2f);
}

TEST(VertexPathTest, RotationFacesAlongThePathWithWorldUpOnLevelGround) {
    const VertexPath path(QuarterCircle());
    for (int i = 0; i <= 10; ++i) {
        const float d = path.Length() * static_cast<float>(i) / 10.0f;
        const Quaternion rotation = path.GetRotationAtDistance(d, EndOfPathInstruction::Stop);
        // The rotation must carry local +Z onto the direction of travel and, on level ground,
        // leave local +Y upright. Checking both axes rules out a roll about the path that the
        // first check alone would miss.
        ExpectNear(rotation * Vector3(0, 0, 1),
                   path.GetDirectionAtDistance(d, EndOfPathInstruction::Stop), 1e-3f);
        ExpectNear(rotation * Vector3(0, 1, 0), Vector3(0, 1, 0), 1e-3f);
    }
    // Start heading +Z, end heading +X: a right turn, which is +90 degrees about Y.
    ExpectNear(
        path.GetRotationAtDistance(path.Length(), EndOfPathInstruction::Stop) * Vector3(0, 0, 1),
        Vector3(1, 0, 0), 1e-3f);
}

TEST(VertexPathTest, NormalDoesNotFlipOverAHillOrAroundALoop) {
    // Up a steep rise and down again: the normal turns with the slope but keeps pointing up.
    const VertexPath hill(BezierPath::FromAnchors({{0, 0, 0}, {0, 6, 4}, {0, 0, 8}}, false));
    for (int i = 0; i < hill.NumPoints(); ++i) {
        // The straight line up the hill climbs 6 over 4, about 56 degrees, where an upward normal
        // has y of about 0.55. The bound of 0.2 leaves room for steeper places on the curve, while
        // a flipped normal would be negative.
        EXPECT_GT(hill.GetNormal(i).y, 0.2f) << "vertex " << i;
        EXPECT_NEAR(glm::dot(hill.GetNormal(i), hill.GetTangent(i)), 0.0f, 1e-3f);
    }
    // A level loop keeps world up everywhere, its ends included.
    const VertexPath circle(Circle());
    for (int i = 0; i < circle.NumPoints(); ++i) {
        ExpectNear(circle.GetNormal(i), Vector3(0, 1, 0), 1e-3f);
    }
}

TEST(VertexPathTest, ClosestDistanceProjectsOntoThePath) {
    const VertexPath straight(Straight());
    struct Case {
        Vector3 point;
        float expected;
    };
    // Only z matters on this line: the sideways offset of (3, 1, 4) drops out and leaves 4. Points
    // before the start or beyond the end clamp to 0 and 10.
    const Case cases[] = {
        {{3, 1, 4}, 4.0f}, {{0, 0, -5}, 0.0f}, {{-1, 0, 20}, 10.0f}, {{0, 0, 6.5f}, 6.5f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(straight.GetClosestDistanceAlongPath(c.point), c.expected, 1e-4f);
    }
    // Off the arc, the nearest point is the one towards the centre's ray through the point.
    const VertexPath arc(QuarterCircle());
    const Vector3 centre(10, 0, 0);
    const float angle = 0.6f;
    // The point lies 14 from the centre, 4 outside the arc. Its nearest point is at angle 0.6 on
    // radius 10, so the distance along the path is 10 * 0.6 = 6.
    const Vector3 outside = centre + Vector3(-std::cos(angle), 0, std::sin(angle)) * 14.0f;
    EXPECT_NEAR(arc.GetClosestDistanceAlongPath(outside), 10.0f * angle, 0.02f);
    ExpectNear(arc.GetClosestPointOnPath(outside),
               centre + Vector3(-std::cos(angle), 0, std::sin(angle)) * 10.0f, 0.02f);
}

TEST(VertexPathTest, UnusablePathsSampleToASinglePoint) {
    const VertexPath empty;
    EXPECT_EQ(empty.Length(), 0.0f);
    ExpectNear(empty.GetPointAtDistance(3.0f), Vector3(0));
    // Two points do not fill an open segment, which takes four, so what remains is the first point
    // alone.
    const VertexPath partial(BezierPath({{1, 2, 3}, {4, 5, 6}}, false));
    EXPECT_EQ(partial.NumPoints(), 1);
    for (const auto end :
         {EndOfPathInstruction::Loop, EndOfPathInstruction::Reverse, EndOfPathInstruction::Stop}) {
        // With a length of 0 there is nothing to wrap or mirror by, yet all three instructions
        // must still give the one point. A NaN from dividing by the length would fail this
        // comparison.
        ExpectNear(partial.GetPointAtDistance(5.0f, end), Vector3(1, 2, 3));
        EXPECT_EQ(partial.GetClosestDistanceAlongPath({9, 9, 9}), 0.0f);
    }
    // All points in one place: a path of no length.
    const VertexPath collapsed(BezierPath({{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}}, false));
    EXPECT_EQ(collapsed.Length(), 0.0f);
    ExpectNear(collapsed.GetPointAtDistance(2.0f, EndOfPathInstruction::Reverse), {1, 1, 1});
}

}  // namespace
}  // namespace engine::path
